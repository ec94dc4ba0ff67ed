#include <gtest/gtest.h>

#include "engine/app/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests check log lines through observers; warnings and errors still reach the console.
    engine::Log::SetConsoleLevel(engine::Log::Level::Warning);
    return RUN_ALL_TESTS();
}
