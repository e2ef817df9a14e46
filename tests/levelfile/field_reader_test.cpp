#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>

#include "levelfile/field_reader.h"

using namespace kzx7;

namespace {

TEST(FieldReader, FieldsEndAtCommaOrLineFeedAndTheNextReadStartsAfterIt) {
    std::istringstream in("15,-7\n007,,\n2.5,0.5\n-3,None,ab\r\n");
    EXPECT_EQ(f_int_get(in), 15);
    EXPECT_EQ(f_int_get(in), -7);  // ended by a line feed
    EXPECT_EQ(f_int_get(in), 7);
    EXPECT_EQ(f_int_get(in), 0);  // empty field
    EXPECT_EQ(f_float_get(in), 0.0f);  // empty field at a line feed
    EXPECT_EQ(f_float_get(in), 2.5f);
    EXPECT_EQ(f_float_get(in), 0.5f);
    EXPECT_EQ(f_float_get(in), -3.0f);
    EXPECT_EQ(f_str_get(in), "None");
    // The readers know no carriage return: it is part of the field.
    EXPECT_EQ(f_str_get(in), "ab\r");
    field_end end;
    EXPECT_EQ(f_str_get(in, &end), "");
    EXPECT_EQ(end, field_end::stream);
}

TEST(FieldReader, EmptyFieldGivesZeroForEveryReader) {
    std::istringstream a(","), b(","), c(",");
    EXPECT_EQ(f_int_get(a), 0);
    EXPECT_EQ(f_float_get(b), 0.0f);
    EXPECT_EQ(f_str_get(c), "");
}

TEST(FieldReader, LimitsCutOverlongFieldsAndKeepTheStreamInStep) {
    struct Case {
        int limit;
        std::string longest, overlong;
    };
    const Case cases[] = {
        {int_field_limit, std::string(9, '1'), std::string(10, '1')},
        {float_field_limit, std::string(29, '2'), std::string(30, '2')},
        {str_field_limit, std::string(99, 'a'), std::string(150, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        std::istringstream in(c.longest + "," + c.overlong + "\nnext,");
        field_text ok = read_field(in, c.limit);
        EXPECT_EQ(ok.end, field_end::separator);
        EXPECT_EQ(ok.text, c.longest);
        field_text cut = read_field(in, c.limit);
        EXPECT_EQ(cut.end, field_end::too_long);
        EXPECT_EQ(cut.text, c.overlong.substr(0, c.limit - 1));
        EXPECT_EQ(cut.separator, '\n');
        EXPECT_EQ(read_field(in, c.limit).text, "next");
    }
}

TEST(FieldReader, StreamEndingBeforeASeparatorIsToldAndGivesWhatWasRead) {
    field_end end = field_end::separator;
    std::istringstream partial("42");
    EXPECT_EQ(f_int_get(partial, &end), 42);
    EXPECT_EQ(end, field_end::stream);
    std::istringstream empty("");
    EXPECT_EQ(f_float_get(empty, &end), 0.0f);
    EXPECT_EQ(end, field_end::stream);
    std::istringstream failed("1,2");
    failed.setstate(std::ios::failbit);  // a stream whose file never opened
    EXPECT_EQ(f_str_get(failed, &end), "");
    EXPECT_EQ(end, field_end::stream);
}

TEST(StrToInt, WeighsEveryCharacterAsADigitAndSaturates) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"-7", -7},
        {"007", 7},
        {"123456789", 123456789},
        {"-12345678", -12345678},
        {" 1", -159},   // a blank weighs -16
        {"1.5", 85},    // a point weighs -2
        {"1-2", 98},    // a minus negates what lies right of it, then takes a place
        {"--5", 5},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"~~~~~~~~~", INT_MAX},  // 78 * 111111111 is far beyond int
        {"\xff\xff", 207 * 11},  // bytes weigh as unsigned values
    };
    for (const auto& c : cases) EXPECT_EQ(str_to_int(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToInt, TextsOfAnyLengthGiveADefinedResult) {
    // Hundreds of characters run the place value to infinity; 0 * inf is a
    // NaN, which must come back as 0 rather than an undefined conversion.
    EXPECT_EQ(str_to_int(std::string(400, '0').c_str()), 0);
    EXPECT_EQ(str_to_int(std::string(400, '9').c_str()), INT_MAX);  // 9 * inf
    EXPECT_EQ(str_to_int(("9" + std::string(30, '0')).c_str()), INT_MAX);
    EXPECT_EQ(str_to_int(("-9" + std::string(30, '0')).c_str()), INT_MIN);
}

TEST(StrToFloat, PlainDecimalsToSinglePrecision) {
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"", 0.0f},      {"3", 3.0f},          {"12.5", 12.5f}, {"-0.25", -0.25f},
        {"0.1", 0.1f},   {"-3.25", -3.25f}, {"25", 25.0f},
        {"1.2.3", 12.3f},  // the last point is the decimal point
        {"1e5", 635.0f},   // no exponent form: "e" weighs 53
        {"123456789", 123456784.0f},  // rounded after every addition, not once
    };
    for (const auto& c : cases) EXPECT_EQ(str_to_float(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToFloat, VeryLongTextsStayDefined) {
    const float huge = str_to_float(("1" + std::string(45, '0')).c_str());
    EXPECT_TRUE(std::isinf(huge) || std::isnan(huge));
    EXPECT_EQ(str_to_float(("0." + std::string(60, '0') + "1").c_str()), 0.0f);
}

}  // namespace
