# What the static Qt prefix for Windows is made of, but for its paths: sourced by
# build-qt-windows.sh, which makes the prefix and copies this file into it as its stamp,
# and compared by build-windows.sh, which makes its own prefix when a cached one's stamp
# differs.
qt_windows_stamp=keelview-qt-windows-config.sh

# Only what the window uses: Core, Gui and Widgets with the windows, offscreen and minimal
# platforms and the windowsvista style; labels with links, a combo box, buttons, a progress
# bar, style sheets, PNG pictures, accessibility, translations. Qt 5.15 compiles its
# windowsvista style, style sheets and menus only with the widgets they name (text edits,
# menu bars, spin boxes, tab bars, tool bars, group boxes, radio buttons, message boxes,
# input dialogs, tree and table views): those stay. Code optimised for size, in sections
# the program's link can drop; no unwind tables where nothing throws (QtCore keeps its
# own: it catches running out of memory in places).
lean_code_flags="-ffunction-sections -fdata-sections -fno-asynchronous-unwind-tables"
qt_configure_options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=i686-w64-mingw32-
    -static -static-runtime -release -optimize-size -opensource -confirm-license
    -nomake examples -nomake tests
    -no-pkg-config -no-opengl -no-dbus -no-icu -no-direct2d -no-vulkan -no-libjpeg -qt-zlib
    -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -no-sql-sqlite -zstd
    "QMAKE_CFLAGS+=$lean_code_flags" "QMAKE_CXXFLAGS+=$lean_code_flags"
    # The setup matches a few short patterns once each: the interpreter is enough.
    QMAKE_CFLAGS+=-DPCRE2_DISABLE_JIT
    # Debian's repacked source lacks the wintab headers.
    -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printer
    -no-feature-concurrent -no-feature-xml
    -no-feature-big_codecs -no-feature-codecs -no-feature-mimetype -no-feature-statemachine
    -no-feature-hijricalendar -no-feature-jalalicalendar -no-feature-topleveldomain
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-process
    -no-feature-filesystemwatcher -no-feature-commandlineparser -no-feature-sha3-fast
    -no-feature-proxymodel -no-feature-stringlistmodel -no-feature-xmlstream
    -no-feature-gestures
    -no-feature-movie -no-feature-gif -no-feature-ico -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-pdf -no-feature-picture -no-feature-textodfwriter
    -no-libmd4c -no-feature-textmarkdownwriter -no-feature-systemtrayicon
    -no-feature-image_heuristic_mask -no-feature-raster-64bit
    -no-feature-graphicsview -no-feature-filedialog -no-feature-colordialog
    -no-feature-fontdialog -no-feature-errormessage -no-feature-progressdialog
    -no-feature-wizard -no-feature-filesystemmodel -no-feature-completer
    -no-feature-treewidget -no-feature-tablewidget -no-feature-listwidget
    -no-feature-columnview -no-feature-undocommand -no-feature-datawidgetmapper
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-lcdnumber -no-feature-dial
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-toolbox -no-feature-splitter
    -no-feature-splashscreen -no-feature-keysequenceedit -no-feature-fontcombobox
    -no-feature-textbrowser -no-feature-syntaxhighlighter -no-feature-commandlinkbutton
    -no-feature-statusbar -no-feature-sizegrip -no-feature-scroller -no-feature-formlayout
    -no-feature-style-fusion
)

# The MinGW libzstd that the setup decompresses its payload with: at zstd's own -O3, since
# deployment speed is decompression speed.
zstd_make_flags=(ZSTD_LEGACY_SUPPORT=0 "MOREFLAGS=$lean_code_flags")

# Run in the folder holding Debian's qtbase source as qtbase-source/.
qt_patch_sources() {
    # Debian's default MinGW compilers lack std::thread; Qt needs the -posix ones.
    sed -i -E 's/^(QMAKE_(CC|LINK_C)[[:space:]]*=[[:space:]]*\$\$\{CROSS_COMPILE\}gcc)$/\1-posix/;
               s/^(QMAKE_(CXX|LINK)[[:space:]]*=[[:space:]]*\$\$\{CROSS_COMPILE\}g\+\+)$/\1-posix/' \
        qtbase-source/mkspecs/win32-g++/qmake.conf
    # A cross-built rcc runs on the build host: let it speak zstd through the host's libzstd.
    sed -i 's/^qtConfig(zstd):!cross_compile {$/qtConfig(zstd) {\n    cross_compile: LIBS_PRIVATE += -lzstd/;
            s/^    QMAKE_USE_PRIVATE += zstd$/    !cross_compile: QMAKE_USE_PRIVATE += zstd/' \
        qtbase-source/src/tools/rcc/rcc.pro
    # Lower-casing ASCII through the classic locale's ctype links all of libstdc++'s
    # locales (half a megabyte); the classic ctype lower-cases ASCII only.
    sed -i "s/^  static const std::ctype<char>& cType =\$/  return ch >= 'A' \&\& ch <= 'Z' ? char(ch - 'A' + 'a') : ch;/
            /^      std::use_facet<std::ctype<char> >(std::locale::classic());\$/d
            /^  return cType.tolower(ch);\$/d" \
        qtbase-source/src/3rdparty/double-conversion/double-conversion.cc
}
