# Sourced by the packaging tests, with work and version set: where reproducible_artefacts puts
# its builds in WORK, which signed_release builds on, and the names of what they make.
checkout=$work/checkout
unpacked=$work/unpacked-source/Jestomat-$version
first=$work/first
second=$work/second-build-folder
third=$work/third
# The builds share one Wine prefix for their build-time tools; its server ends by itself.
prefix=$work/wineprefix
dll=Jestomat.vst3/Contents/x86_64-win/Jestomat.vst3
zip=Jestomat-$version-win64.zip
setup=Jestomat-$version-win64-setup.exe
src=Jestomat-$version-src.tar.xz
signatures=Jestomat-$version-win64-signatures
