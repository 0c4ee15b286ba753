#pragma once
// Catching the file fault that a call must throw, in tests.
#include <gtest/gtest.h>

#include "base/FileError.h"

namespace vy::test {

// Runs action, which must throw FileError, and gives it back.
template <typename Action>
FileError faultOf(Action action) {
    try {
        action();
    } catch (const FileError& error) {
        return error;
    }
    ADD_FAILURE() << "no FileError";
    return FileError("", 0, "");
}

}  // namespace vy::test
