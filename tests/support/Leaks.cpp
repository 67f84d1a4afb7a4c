// What libraries leave behind as the process ends: fontconfig its configuration, OpenSSL the error queue of Qt's
// network thread, the X platform's bus connection, and Qt's software renderer the textures that are still cached.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libcrypto\n"
           "leak:libdbus\n"
           "leak:QSGTexture::QSGTexture\n";
}

extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
