// SPDX-License-Identifier: MIT
// Linux calls the program makes that the web build's C library lacks,
// answered as a file system without them answers.
#include <fcntl.h>

#include <cerrno>

extern "C" {

// The browser's storage cannot reserve room ahead of a write: the program
// then saves as it does where fallocate is not supported.
int fallocate(int, int, off_t, off_t) {
    errno = EOPNOTSUPP;
    return -1;
}
}
