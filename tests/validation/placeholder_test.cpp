/*
 * An empty test that always passes, so the validation suite is never empty.
 */
#include <gtest/gtest.h>
TEST(Validation, Placeholder) {}
