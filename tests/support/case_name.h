#pragma once
// Names the rows of a table of cases after their `name`, so a failure says which row it was.
#include <gtest/gtest.h>
#include <string>

template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
