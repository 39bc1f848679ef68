# shellcheck shell=sh disable=SC2154 # notices.sh sets nsis_folder before it sources this
# The third-party components inside Jestomat's packages, one entry each, read by notices.sh,
# which defines these words:
#   component TITLE            starts an entry
#   linked FILE...             the libraries and objects that give the plug-in's DLL code, by name
#                              as the link map shows them
#   installer_parts TEXT       what NSIS puts of it into the installer and its uninstaller
#   package_file PATH          a file of the Debian package it comes from (without linked files)
#   licence TEXT               its licence, where the copyright file is not machine-readable
#   copyright_from START END   its copyright lines: from the copyright file's first line matching
#   text_from START END          START to the next matching END; text_from: a text to reproduce
#   sources FILE...            the source files whose stanzas of the machine-readable copyright
#                              file apply
#   sources_from_debug_info    the same, read from the debugging information of what is linked
#   also_in TEXT               where else in the packages it is
#   note TEXT                  a sentence more
# The Debian package of the files gives the version, the copyright file and the source package.
# tests/packaging/third-party-notices.sh checks the entries against the link map and the installer.

component "GCC runtime libraries (libstdc++, libgcc)"
linked crtbegin.o crtend.o libgcc.a libgcc_eh.a libstdc++.a
licence "GPL-3.0-or-later WITH GCC-exception-3.1"
copyright_from '^GCC is Copyright' '^$'
text_from '^The following runtime libraries are licensed' '^$'
text_from '^GCC RUNTIME LIBRARY EXCEPTION$' '^requirements of the license of GCC\.$'
note "The text of the GNU General Public License, version 3, is the file LICENSE beside this one."

component "mingw-w64 runtime"
linked dllcrt2.o libgdi32.a libkernel32.a libmingw32.a libmingwex.a libmsvcrt.a libole32.a \
    libuser32.a
sources_from_debug_info
also_in "the NSIS stub of the installer and of its uninstaller, and the installer's System \
plug-in: Debian builds them with parts of this runtime"

component "winpthreads (mingw-w64's POSIX threads library)"
linked libpthread.a
sources_from_debug_info

component "NSIS (Nullsoft Scriptable Install System)"
installer_parts "stub exehead; plug-ins LangDLL nsDialogs System UserInfo"
package_file "$nsis_folder/Stubs/lzma_solid-amd64-unicode"
sources Source/exehead/Main.c Contrib/LangDLL/LangDLL.c Contrib/nsDialogs/nsDialogs.c \
    Contrib/System/Source/System.c Contrib/UserInfo/UserInfo.c

component "LZMA decompressor of NSIS"
installer_parts "compressor LZMA"
package_file "$nsis_folder/Stubs/lzma_solid-amd64-unicode"
sources Source/7zip/LZMA/LZMADecode.c
