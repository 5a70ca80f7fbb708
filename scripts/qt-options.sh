# shellcheck shell=bash
# Sourced by the Qt builds for Windows (scripts/windows-qt.sh) and the web
# (scripts/web-qt.sh): what both take of Qt's base module and what both
# leave out. Each adds its platform's own options beside these.

# Static, size-optimised, with the host's tools (moc, rcc, uic of Debian's
# Qt of the same version), and neither Qt's examples nor its tests.
qt_build_options=(
    -release -static -optimize-size -qt-host-path /usr
    -nomake examples -nomake tests
)

# What no window of the game shows and nothing of it uses, on any
# platform: the modules it has no use for (SQL, network, printing, XML,
# concurrency), image formats beside the XPM and PNG it reads, text formats
# it never writes or reads, the desktop's session and tray, and the
# dialogs, views and widgets it never opens.
qt_unused_features=(
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-xmlstream
    -no-feature-ico -no-feature-jpeg -no-feature-movie -no-feature-pdf
    -no-feature-textodfwriter -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-mimetype-database -no-feature-timezone
    -no-feature-jalalicalendar -no-feature-hijricalendar -no-feature-islamiccivilcalendar
    -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-whatsthis
    -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
    -no-feature-progressdialog -no-feature-errormessage -no-feature-wizard
    -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-dial -no-feature-lcdnumber -no-feature-splashscreen
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-undoview
    -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-columnview -no-feature-datawidgetmapper -no-feature-tablewidget
    -no-feature-treewidget -no-feature-fontcombobox -no-feature-keysequenceedit
    -no-feature-commandlinkbutton -no-feature-dockwidget -no-feature-textbrowser
)
