; Jestomat's Windows installer: puts the bundle Jestomat.vst3 into the common VST3 folder of
; 64-bit Windows, its uninstaller into Program Files\Zanyforge\Jestomat, and an entry into
; "Apps & features". The build passes in (makensis -D...):
;   VERSION        1.0.1        VERSION_QUAD  1.0.1.0
;   COPYRIGHT      the copyright line shared with the DLL's version resource
;   URL            the vendor's address that the plug-in's factory reports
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

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define PRODUCT "Jestomat"
!define PUBLISHER "Zanyforge"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zanyforge Jestomat"
!define BUNDLE "$COMMONFILES64\VST3\Jestomat.vst3"
!define PLUGIN_DLL "${BUNDLE}\Contents\x86_64-win\Jestomat.vst3"
; Where the old bundle waits while the new one is written (hosts only look at *.vst3).
!define BUNDLE_OLD "$COMMONFILES64\VST3\Jestomat.vst3.old"
!define UNINSTALLER "Uninstall.exe"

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
FunctionEnd

Function un.onInit
    SetShellVarContext all
    SetRegView 64
    ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallerLanguage"
    ${If} $1 == ${LANG_ENGLISH}
    ${OrIf} $1 == ${LANG_FRENCH}
        StrCpy $LANGUAGE $1
    ${EndIf}
FunctionEnd

; A host that has the plug-in loaded keeps its DLL mapped, and Windows then refuses to open the
; file for writing. Asked before anything is touched, so that Cancel leaves the old bundle whole.
; Silent runs cancel at once and end with exit code 2 (aborted).
!macro PLUGIN_NOT_IN_USE un
Function ${un}EnsurePluginNotInUse
    ${DoWhile} ${FileExists} "${PLUGIN_DLL}"
        ClearErrors
        FileOpen $0 "${PLUGIN_DLL}" a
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

; Removes a whole bundle folder. Its read-only attribute, which makes Explorer show the folder
; icon, goes first so that the folder can be deleted.
!macro REMOVE_FOLDER folder
    ${If} ${FileExists} "${folder}\*.*"
        SetFileAttributes "${folder}" NORMAL
        RMDir /r "${folder}"
    ${EndIf}
!macroend

; Moves the old bundle aside in one step: if any of its files is held open, nothing has changed
; yet and the user can retry or cancel (silent runs cancel, exit code 2).
Function MoveOldBundleAside
    ${IfNot} ${FileExists} "${BUNDLE}\*.*"
        Return
    ${EndIf}
    !insertmacro REMOVE_FOLDER "${BUNDLE_OLD}"
    ${Do}
        ClearErrors
        Rename "${BUNDLE}" "${BUNDLE_OLD}"
        ${IfNot} ${Errors}
            ${Break}
        ${EndIf}
        DetailPrint "$(BundleInUse)"
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(BundleInUse)" /SD IDCANCEL IDRETRY retry
        Abort "$(BundleInUse)"
    retry:
    ${Loop}
FunctionEnd

Section "Jestomat" SectionPlugin
    SectionIn RO
    Call EnsurePluginNotInUse

    ; A new bundle replaces the old one completely: nothing of an earlier version stays.
    Call MoveOldBundleAside
    !include "${BUNDLE_FILES}"
    SetFileAttributes "${BUNDLE}\desktop.ini" HIDDEN|SYSTEM
    SetFileAttributes "${BUNDLE}" READONLY
    !insertmacro REMOVE_FOLDER "${BUNDLE_OLD}"

    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; One entry, whatever version was there before: the key's name never changes.
    ${GetSize} "${BUNDLE}" "/S=0K" $0 $1 $2
    ${GetSize} "$INSTDIR" "/S=0K" $3 $1 $2
    IntOp $0 $0 + $3
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${URL}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${UNINSTALLER},0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "${BUNDLE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallerLanguage" "$LANGUAGE"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there and nothing else: other plug-ins and the VST3 folder
; stay. Works also when the bundle was already deleted by hand.
Section "Uninstall"
    Call un.EnsurePluginNotInUse
    !insertmacro REMOVE_FOLDER "${BUNDLE}"
    !insertmacro REMOVE_FOLDER "${BUNDLE_OLD}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    RMDir "$PROGRAMFILES64\${PUBLISHER}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
