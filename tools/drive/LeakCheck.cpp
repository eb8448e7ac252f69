// Keeps the leak checker's reports to our own leaks. Both ostra-drive and the tests link this file.

#ifdef __has_feature
#if __has_feature(address_sanitizer)

/// Libraries stay loaded. The GL driver holds memory in its globals, which would look lost once it was unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// libsndfile does not free the Vorbis decoder's set-up when it rejects a malformed file.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbis.so\n";
}

#endif
#endif
