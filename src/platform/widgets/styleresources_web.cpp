// The web build of the toolkit leaves its widget styles' pictures out
// (packaging/web/qt-wasm-style-pictures.patch: they are none of the game's),
// and with them their resource, which the application still registers as it
// starts: here there is nothing to register.
int qInitResources_qstyle();
int qInitResources_qstyle()
{
    return 1;
}
