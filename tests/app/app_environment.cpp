// The program's start-up runs once, before any window of the suite is made.
#include "app/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class StartUpEnvironment : public ::testing::Environment {
public:
    void SetUp() override { StartUp(*qApp); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new StartUpEnvironment);
} // namespace
