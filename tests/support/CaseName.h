#pragma once
// Names parameterised cases after their `name` field, as
//     INSTANTIATE_TEST_SUITE_P(Suite, Cases, ::testing::ValuesIn(kCases), CaseName());
// Test names allow only letters, digits and '_', so every other character
// of the readable name becomes '_'.

#include <cctype>
#include <string>

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    }
};
