; Jestomat's Windows installer: puts the bundle Jestomat.vst3 into the common VST3 folder of
; 64-bit Windows, its uninstaller into Program Files\Zanyforge\Jestomat, and an entry into
; "Apps & features". The build passes in (makensis -D...):
;   VERSION        the project's version (1.2.3)   VERSION_QUAD  the same as four numbers (1.2.3.0)
;   COPYRIGHT      the copyright line shared with the DLL's version resource
;   PUBLISHER      the vendor   URL   the vendor's address, both as the plug-in's factory reports them
;   SUBCATEGORIES  where hosts file the effect, as the factory reports it
;   BUNDLE_NAME    the bundle's folder, and the DLL's name inside it
;   BUNDLE_FILES   a generated script of SetOutPath/File lines, one per bundle file, sorted
;   LICENSE_FILE   ICON   WIZARD_BITMAP (164 x 314, the welcome and finish pages)   OUTFILE
;   SIGN_SCRIPT    SIGN_CONFIG   only in a signed build: packaging/signing/sign-file.sh and its
;                  configuration, which sign the uninstaller and then the installer
; The script is UTF-8 (makensis -INPUTCHARSET UTF8).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin
; A file that cannot be written stops the installation (Retry or Cancel, never Ignore).
AllowSkipFiles off

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh

!define PRODUCT "Jestomat"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PUBLISHER} ${PRODUCT}"
!define BUNDLE "$COMMONFILES64\VST3\${BUNDLE_NAME}"
!define PLUGIN_DLL "${BUNDLE}\Contents\x86_64-win\${BUNDLE_NAME}"
; The uninstaller's folder, whatever /D= says: an administrator runs what is there.
!define INSTALL_FOLDER "$PROGRAMFILES64\${PUBLISHER}\${PRODUCT}"
; Where the old bundle waits while the new one is written: outside the VST3 folder, where no
; host's scanner looks. Beside the bundle only when the VST3 folder is on another volume than
; Program Files, as earlier versions of this installer always left it.
!define BUNDLE_ASIDE "${INSTALL_FOLDER}\${BUNDLE_NAME}.old"
!define BUNDLE_OLD "${BUNDLE}.old"
!define UNINSTALLER "Uninstall.exe"

; Exit codes besides NSIS's own (0 done, 1 cancelled by the user, 2 stopped: the plug-in or a
; file of its bundle in use), listed in the README.
!define EXIT_NOT_WRITTEN 3
!define EXIT_NEWER_INSTALLED 4
!define EXIT_NOT_REMOVED 5

!define FILE_ATTRIBUTE_DIRECTORY 0x10
!define FILE_ATTRIBUTE_REPARSE_POINT 0x400
!define FILE_ATTRIBUTE_NORMAL 0x80

Var InstalledVersion ; the entry's DisplayVersion when the installer starts
Var Aside            ; where the old bundle waits while the new one is written
Var Writing          ; 1 while the new bundle and the uninstaller are written
Var Failed           ; the file or folder that could not be written or removed
Var StopCode         ; the exit code if the installation stops now, else NSIS's own

!ifdef SIGN_SCRIPT
; The uninstaller is signed as it is written into the installer, so that the installer carries
; it signed; the installer last, once it is complete. Each signature is published under the
; file's name (as cmake/Signing.cmake lists them).
!uninstfinalize 'sh "${SIGN_SCRIPT}" "${SIGN_CONFIG}" ${UNINSTALLER} "%1"' = 0
!finalize 'sh "${SIGN_SCRIPT}" "${SIGN_CONFIG}" ${PRODUCT}-${VERSION}-win64-setup.exe "%1"' = 0
!endif

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PUBLISHER}\${PRODUCT}"
BrandingText "${PUBLISHER} · ${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup, VST 3 plug-in for 64-bit Windows (x86_64)"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION_QUAD}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=0 "OriginalFilename" "${PRODUCT}-${VERSION}-win64-setup.exe"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WIZARD_BITMAP}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALWAYSSHOW
!define MUI_LANGDLL_ALLLANGUAGES
; Asked before any language is chosen, so in both.
!define MUI_LANGDLL_WINDOWTITLE "Jestomat ${VERSION}"
!define MUI_LANGDLL_INFO "Please select a language.$\r$\nVeuillez choisir une langue."

!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$(FinishText)"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; English first: it is the language of a system that speaks neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!include "Strings.nsh"

!insertmacro MUI_RESERVEFILE_LANGDLL

; Language: /LANG=1033 or /LANG=1036 on the command line, else the one of the last installation,
; else the system's; an interactive run then offers the choice.
Function .onInit
    SetShellVarContext all
    SetRegView 64
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/LANG=" $1
    ${IfNot} ${Errors}
    ${AndIf} $1 != ""
        ${If} $1 == ${LANG_ENGLISH}
        ${OrIf} $1 == ${LANG_FRENCH}
            StrCpy $LANGUAGE $1
            Goto languageChosen
        ${EndIf}
    ${EndIf}
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallerLanguage"
    ${If} $1 == ${LANG_ENGLISH}
    ${OrIf} $1 == ${LANG_FRENCH}
        StrCpy $LANGUAGE $1
    ${EndIf}
    !insertmacro MUI_LANGDLL_DISPLAY
languageChosen:
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 != "admin"
        MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
        SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
        Quit
    ${EndIf}
    ; There is no folder page, and /D= changes nothing.
    StrCpy $INSTDIR "${INSTALL_FOLDER}"
    ; An older installer replaces a newer version only when the user says so (versions compared
    ; as numbers, part by part); a silent run leaves it.
    ReadRegStr $InstalledVersion HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $InstalledVersion != ""
        ${VersionCompare} "${VERSION}" "$InstalledVersion" $0
        ${If} $0 == 2
        ${AndIfNot} ${Cmd} `MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(NewerInstalled)" /SD IDNO IDYES`
            SetErrorLevel ${EXIT_NEWER_INSTALLED}
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallerLanguage"
    ${If} $1 == ${LANG_ENGLISH}
    ${OrIf} $1 == ${LANG_FRENCH}
        StrCpy $LANGUAGE $1
    ${EndIf}
    ; Whatever _?= says: the uninstaller removes what the installer put there.
    StrCpy $INSTDIR "${INSTALL_FOLDER}"
FunctionEnd

; A stopped installation leaves things as they were: the new bundle's files written so far go,
; and the old bundle comes back.
Function .onInstFailed
    ${If} $Writing == 1
        Push "${BUNDLE}"
        Call RemoveTree
        Pop $Failed
        ${If} $Failed != ""
            DetailPrint "$(NotRemoved)"
        ${ElseIf} $Aside != ""
            Rename "$Aside" "${BUNDLE}"
        ${EndIf}
    ${EndIf}
    RMDir "${INSTALL_FOLDER}"
    RMDir "$PROGRAMFILES64\${PUBLISHER}"
    ${If} $StopCode != ""
        SetErrorLevel $StopCode
    ${EndIf}
FunctionEnd

Function un.onUninstFailed
    ${If} $StopCode != ""
        SetErrorLevel $StopCode
    ${EndIf}
FunctionEnd

; The attributes of a file or folder (of a link itself, not of what it points to), -1 when
; there is none.
!macro GET_ATTRIBUTES path var
    Push "${path}"
    System::Call 'kernel32::GetFileAttributesW(w s) i .s'
    Pop ${var}
!macroend

; A host that has the plug-in loaded keeps its DLL mapped, and Windows then refuses to open the
; file for writing. Asked before anything is touched, so that Cancel leaves the old bundle whole.
; Silent runs cancel at once and end with exit code 2 (aborted).
!macro PLUGIN_NOT_IN_USE un
Function ${un}EnsurePluginNotInUse
    ; An earlier single-file copy is the DLL itself.
    StrCpy $1 "${PLUGIN_DLL}"
    !insertmacro GET_ATTRIBUTES "${BUNDLE}" $0
    IntOp $0 $0 & ${FILE_ATTRIBUTE_DIRECTORY}
    ${If} $0 = 0
        StrCpy $1 "${BUNDLE}"
    ${EndIf}
    ${DoWhile} ${FileExists} "$1"
        ClearErrors
        FileOpen $0 "$1" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        DetailPrint "$(PluginInUse)"
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PluginInUse)" /SD IDCANCEL IDRETRY retry
        Abort "$(PluginInUse)"
    retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro PLUGIN_NOT_IN_USE ""
!insertmacro PLUGIN_NOT_IN_USE "un."

; The one removal of the installer and the uninstaller: removes the file or folder whose path is
; on the stack, and replaces it with "" when everything went, else with the path of the first
; thing that stayed. A link to a folder (a junction or a symbolic link: a folder with
; FILE_ATTRIBUTE_REPARSE_POINT) is removed as the link it is, with RemoveDirectory on the link,
; and never entered, so that nothing it points to is touched. Read-only attributes (the bundle
; folder's, which makes Explorer show its icon) are cleared first on what is removed.
!macro REMOVE_TREE un
Function ${un}RemoveTree
    Exch $R0
    Push $R1
    Push $R2
    Push $R3
    Push $R4
    StrCpy $R4 ""
    !insertmacro GET_ATTRIBUTES $R0 $R1
    ${If} $R1 = -1
        Goto done
    ${EndIf}
    IntOp $R2 $R1 & ${FILE_ATTRIBUTE_REPARSE_POINT}
    IntOp $R3 $R1 & ${FILE_ATTRIBUTE_DIRECTORY}
    ${If} $R2 <> 0
    ${AndIf} $R3 <> 0
        System::Call 'kernel32::RemoveDirectoryW(w R0) i .R2'
    ${ElseIf} $R3 <> 0
        System::Call 'kernel32::SetFileAttributesW(w R0, i ${FILE_ATTRIBUTE_NORMAL})'
        FindFirst $R2 $R3 "$R0\*"
        ${DoWhile} $R3 != ""
            ${If} $R3 != "."
            ${AndIf} $R3 != ".."
                Push "$R0\$R3"
                Call ${un}RemoveTree
                Pop $R1
                ${If} $R4 == ""
                    StrCpy $R4 $R1
                ${EndIf}
            ${EndIf}
            FindNext $R2 $R3
        ${Loop}
        FindClose $R2
        System::Call 'kernel32::RemoveDirectoryW(w R0) i .R2'
    ${Else}
        ; A file, or a link to one, which goes as the link.
        ${If} $R2 = 0
            System::Call 'kernel32::SetFileAttributesW(w R0, i ${FILE_ATTRIBUTE_NORMAL})'
        ${EndIf}
        System::Call 'kernel32::DeleteFileW(w R0) i .R2'
    ${EndIf}
    ${If} $R2 = 0
    ${AndIf} $R4 == ""
        StrCpy $R4 $R0
    ${EndIf}
done:
    StrCpy $R0 $R4
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd
!macroend
!insertmacro REMOVE_TREE ""
!insertmacro REMOVE_TREE "un."

; Removes a file or folder; what stays is named, with Retry and Cancel (silent runs: Cancel), and
; Cancel stops with exit code 5.
!macro REMOVE_OR_STOP un path
    ${Do}
        Push "${path}"
        Call ${un}RemoveTree
        Pop $Failed
        ${If} $Failed == ""
            ${Break}
        ${EndIf}
        DetailPrint "$(NotRemoved)"
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(NotRemoved)" /SD IDCANCEL IDCANCEL`
            StrCpy $StopCode ${EXIT_NOT_REMOVED}
            Abort "$(NotRemoved)"
        ${EndIf}
    ${Loop}
!macroend

; An old bundle that a stopped installation left (beside the bundle, by earlier versions of this
; installer) would load as a second Jestomat: it goes before anything else changes.
!macro REMOVE_LEFTOVERS un
Function ${un}RemoveLeftovers
    !insertmacro REMOVE_OR_STOP "${un}" "${BUNDLE_OLD}"
    !insertmacro REMOVE_OR_STOP "${un}" "${BUNDLE_ASIDE}"
FunctionEnd
!macroend
!insertmacro REMOVE_LEFTOVERS ""
!insertmacro REMOVE_LEFTOVERS "un."

; Takes the old bundle (a folder, or the single file of an earlier copy) out of the VST3 folder
; in one step: if any of its files is held open, nothing has changed yet and the user can retry
; or cancel (silent runs cancel, exit code 2). $Aside is where it went. A link at the bundle's
; place (to a developer's build folder, say) is removed as a link, and what it points to stays.
!macro MOVE_BUNDLE_ASIDE un
Function ${un}MoveBundleAside
    StrCpy $Aside ""
    !insertmacro GET_ATTRIBUTES "${BUNDLE}" $0
    ${If} $0 = -1
        Return
    ${EndIf}
    IntOp $0 $0 & ${FILE_ATTRIBUTE_REPARSE_POINT}
    ${If} $0 <> 0
        !insertmacro REMOVE_OR_STOP "${un}" "${BUNDLE}"
        Return
    ${EndIf}
    CreateDirectory "${INSTALL_FOLDER}"
    ${Do}
        ClearErrors
        Rename "${BUNDLE}" "${BUNDLE_ASIDE}"
        ${IfNot} ${Errors}
            StrCpy $Aside "${BUNDLE_ASIDE}"
            ${Break}
        ${EndIf}
        ; The VST3 folder on another volume than Program Files.
        ClearErrors
        Rename "${BUNDLE}" "${BUNDLE_OLD}"
        ${IfNot} ${Errors}
            StrCpy $Aside "${BUNDLE_OLD}"
            ${Break}
        ${EndIf}
        DetailPrint "$(BundleInUse)"
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(BundleInUse)" /SD IDCANCEL IDRETRY retry
        Abort "$(BundleInUse)"
    retry:
    ${Loop}
FunctionEnd
!macroend
!insertmacro MOVE_BUNDLE_ASIDE ""
!insertmacro MOVE_BUNDLE_ASIDE "un."

Section "Jestomat" SectionPlugin
    SectionIn RO
    Call EnsurePluginNotInUse
    Call RemoveLeftovers

    ; A new bundle replaces the old one completely: nothing of an earlier version stays.
    Call MoveBundleAside
    ; From here on, a file that cannot be written stops the installation with exit code 3, and
    ; .onInstFailed puts the old bundle back.
    StrCpy $Writing 1
    StrCpy $StopCode ${EXIT_NOT_WRITTEN}
    !include "${BUNDLE_FILES}"
    SetFileAttributes "${BUNDLE}\desktop.ini" HIDDEN|SYSTEM
    SetFileAttributes "${BUNDLE}" READONLY

    SetOutPath "$INSTDIR"
    StrCpy $Failed "$INSTDIR\${UNINSTALLER}"
    ${Do}
        ClearErrors
        WriteUninstaller "$INSTDIR\${UNINSTALLER}"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        DetailPrint "$(NotWritten)"
        ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONSTOP "$(NotWritten)" /SD IDCANCEL IDCANCEL`
            Abort "$(NotWritten)"
        ${EndIf}
    ${Loop}
    StrCpy $Writing 0
    StrCpy $StopCode ""

    ; The old bundle is outside the VST3 folder, where no host looks: what cannot be removed now
    ; goes with the next installation or the uninstallation.
    ${If} $Aside != ""
        Push "$Aside"
        Call RemoveTree
        Pop $Failed
        ${If} $Failed != ""
            DetailPrint "$(LeftAside)"
            MessageBox MB_OK|MB_ICONEXCLAMATION "$(LeftAside)" /SD IDOK
        ${EndIf}
    ${EndIf}

    ; One entry, whatever version was there before: the key's name never changes.
    ${GetSize} "${BUNDLE}" "/S=0K" $0 $1 $2
    ${GetSize} "$INSTDIR" "/M=${UNINSTALLER} /S=0K /G=0" $3 $1 $2
    IntOp $0 $0 + $3
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${UNINSTALLER},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "${BUNDLE}"
    ; Both run the uninstaller where it is (_?=), not as a copy of itself that it starts in the
    ; temporary folder before it exits: so they return when the uninstallation is done, with its
    ; exit code.
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S _?=$INSTDIR'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallerLanguage" "$LANGUAGE"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: other plug-ins and the VST3 folder
; stay. Works also when the bundle was already deleted by hand. What cannot be removed is
; named, and the entry and the uninstaller stay, to be run again (exit code 5).
Section "Uninstall"
    Call un.EnsurePluginNotInUse
    Call un.RemoveLeftovers
    Call un.MoveBundleAside
    ${If} $Aside != ""
        !insertmacro REMOVE_OR_STOP "un." "$Aside"
    ${EndIf}
    DeleteRegKey HKLM "${UNINSTALL_KEY}"

    ; A running program cannot be deleted, but it can be moved: the uninstaller goes to the
    ; temporary folder, deleted there when Windows restarts, and its folder goes now. Run where
    ; it is, it first closes the handle through which NSIS reads the program's own file (shared
    ; for reading only, which forbids the move); nothing more is read from it.
    ${If} $EXEPATH == "$INSTDIR\${UNINSTALLER}"
        StrCpy $1 4
        ${Do}
            System::Call 'kernel32::GetFileType(p r1) i .r3'
            ${If} $3 = 1 ; FILE_TYPE_DISK
                System::Call 'kernel32::GetFinalPathNameByHandleW(p r1, w .r2, i ${NSIS_MAX_STRLEN}, i 0) i .r3'
                ${If} $3 <> 0
                ${AndIf} $2 == "\\?\$EXEPATH"
                    System::Call 'kernel32::CloseHandle(p r1)'
                    ${Break}
                ${EndIf}
            ${EndIf}
            IntOp $1 $1 + 4
        ${LoopWhile} $1 < 8192
    ${EndIf}
    SetOutPath "$TEMP"
    GetTempFileName $0
    Delete $0
    ClearErrors
    Rename "$INSTDIR\${UNINSTALLER}" $0
    ${If} ${Errors}
        Delete /REBOOTOK "$INSTDIR\${UNINSTALLER}"
    ${Else}
        Delete /REBOOTOK $0
    ${EndIf}
    RMDir "$INSTDIR"
    RMDir "$PROGRAMFILES64\${PUBLISHER}"
SectionEnd
