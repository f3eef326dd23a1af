// Test entry point that takes the user's locale, as the program does, so that a run under a
// Russian locale shows any place where a number would follow it.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
