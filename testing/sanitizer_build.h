#ifndef TESTING_SANITIZER_BUILD_H
#define TESTING_SANITIZER_BUILD_H

// Defined in a build with AddressSanitizer or ThreadSanitizer, whichever compiler made it: g++
// announces them with __SANITIZE_*__ macros, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TELVO_SANITIZER_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TELVO_SANITIZER_BUILD 1
#endif
#endif

#endif // TESTING_SANITIZER_BUILD_H
