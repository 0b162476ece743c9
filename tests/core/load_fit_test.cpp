// A part load that ends on its span's end: the model, the load editor's note and the
// drawing take it alike, although X + S of typed decimals may sum a hair past L.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/beam.h"
#include "graphics/scheme_picture.h"
#include "scheme/editing.h"
#include "scheme/load_fit.h"
#include "text/numbers.h"

using namespace virmon;

namespace {

constexpr const char* kTaken = "Участок 1";
constexpr const char* kLeftOut = "не учтена";

struct Split {
    const char* L;
    const char* X;
    const char* S;
    bool roundsUp; // X + S of the floats lies above L
    bool taken;
};

float number(const char* text) {
    return *text::parseFloat(text, ',');
}

scheme::SchemeDocument oneSpan(const char* length) {
    scheme::SchemeDocument doc;
    doc.spans = {length};
    return doc;
}

std::string modelNote(const Split& c) {
    auto doc = oneSpan(c.L);
    doc.loads.push_back({"0", "q", "0,37", c.X, c.S, ""});
    const auto model = std::get<analysis::BeamModel>(analysis::rebuildForces(doc, ','));
    return model.notes.at(0).value_or("");
}

std::string editorNote(const Split& c) {
    scheme::LoadEditor e;
    e.kind = scheme::LoadKind::Part;
    e.partValue = "0,37";
    e.partStart = c.X;
    e.partLength = c.S;
    const auto out = scheme::addLoad(oneSpan(c.L), e, -1, ',');
    return std::get<scheme::Edited>(out).doc.loads.at(0).note;
}

bool drawn(const Split& c) {
    auto doc = oneSpan(c.L);
    doc.loads.push_back({"0", "q", "0,37", c.X, c.S, ""});
    graphics::DisplayList picture;
    picture.width = graphics::kSchemePictureWidth;
    picture.height = graphics::kSchemePictureHeight;
    float scale = 0;
    graphics::DrawScheme(picture, doc, {number(c.L)}, {}, graphics::FixedTextMetrics{}, ',', scale);
    return std::any_of(picture.items.begin(), picture.items.end(), [](const auto& item) {
        const auto* t = std::get_if<graphics::Text>(&item);
        return t && t->text == "0,37";
    });
}

} // namespace

TEST(PartLoadEnd, ModelEditorAndDrawingJudgeAlike) {
    const Split cases[] = {
        {"6", "0,1", "5,9", true, true},    {"1,52", "1,47", "0,05", true, true},
        {"4", "0,1", "3,9", true, true},    {"6", "2", "4", false, true}, // exact in binary
        {"6", "3,3", "2,7", false, true},                                 // rounds down
        {"6", "0", "6,001", false, false},                                // L + 0,001
        {"6", "2", "4,001", false, false},  {"1,52", "1,47", "0,051", false, false},
        {"6", "0", "6,0002", false, false}, // past the tolerance of 0,0001
    };
    for (const auto& c : cases) {
        const std::string what = std::string("L = ") + c.L + ", X = " + c.X + ", S = " + c.S;
        const double sum = double(number(c.X)) + double(number(c.S));
        if (c.roundsUp) {
            EXPECT_GT(sum, double(number(c.L))) << what;
        }
        const char* note = c.taken ? kTaken : kLeftOut;
        EXPECT_EQ(modelNote(c), note) << what;
        EXPECT_EQ(editorNote(c), note) << what;
        EXPECT_EQ(drawn(c), c.taken) << what;
    }
}

// Every split X + (6 − X) of a 6 m span in 0,1 m steps is one load over the whole span.
TEST(PartLoadEnd, EverySplitOfASixMetreSpanIsTaken) {
    for (int k = 1; k < 60; ++k) {
        const std::string x = std::to_string(k / 10) + "," + std::to_string(k % 10);
        const std::string s = std::to_string((60 - k) / 10) + "," + std::to_string((60 - k) % 10);
        EXPECT_EQ(modelNote({"6", x.c_str(), s.c_str(), false, true}), kTaken)
            << "X = " << x << ", S = " << s;
    }
}

// Each row left out says why, by the same judgement that leaves it out; taken rows and rows
// of other types say nothing.
TEST(LoadMisfit, EveryRowLeftOutSaysWhy) {
    struct Case {
        scheme::LoadRow row;
        const char* note;
        const char* reason;
    };
    const Case cases[] = {
        {{"0", "F", "1", "3", "", ""}, kTaken, ""},
        {{"0", "F", "1", "0", "", ""},
         kLeftOut,
         "Сила на левой опоре участка: X не больше 0,0001 м."},
        {{"0", "F", "1", "0,0001", "", ""},
         kLeftOut,
         "Сила на левой опоре участка: X не больше 0,0001 м."},
        {{"0", "F", "1", "6", "", ""},
         kLeftOut,
         "Сила на правой опоре или за концом участка: X не меньше длины участка 6,00 м."},
        {{"0", "F", "1", "-2", "", ""},
         kLeftOut,
         "Отрицательная привязка X: нагрузка начинается левее участка."},
        {{"0", "q", "1", "0", "6", ""}, kTaken, ""},
        {{"0", "q", "1", "3", "3,5", ""},
         kLeftOut,
         "Нагрузка выходит за конец участка: X + S больше длины участка 6,00 м."},
        {{"0", "q", "1", "-1", "2", ""},
         kLeftOut,
         "Отрицательная привязка X: нагрузка начинается левее участка."},
        {{"0", "q", "1", "3", "-2", ""}, kLeftOut, "Отрицательная длина S."},
        {{"1", "q", "1", "0", "6", ""}, kLeftOut, "В схеме нет участка 2."},
        {{"-1", "F", "1", "3", "", ""},
         kLeftOut,
         "Нагрузка не отнесена ни к одному участку схемы."},
    };
    auto doc = oneSpan("6");
    for (const auto& c : cases)
        doc.loads.push_back(c.row);
    doc.loads.push_back({"0", "M", "1", "3", "", "своя"}); // neither "q" nor "F"
    const auto model = std::get<analysis::BeamModel>(analysis::rebuildForces(doc, ','));
    ASSERT_EQ(model.reasons.size(), doc.loads.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& row = cases[i].row;
        SCOPED_TRACE(row.type + " X = " + row.x + " S = " + row.s + " on " + row.span);
        EXPECT_EQ(model.notes[i].value_or(""), cases[i].note);
        EXPECT_EQ(model.reasons[i], cases[i].reason);
    }
    EXPECT_FALSE(model.notes.back());
    EXPECT_EQ(model.reasons.back(), "");
}

// The yes-or-no questions are the judgement itself, asked at its edges.
TEST(LoadMisfit, TheFitQuestionsAnswerAsTheJudgement) {
    using scheme::LoadMisfit;
    EXPECT_EQ(scheme::forceMisfit(0.00011f, 6), LoadMisfit::Fits);
    EXPECT_EQ(scheme::forceMisfit(0.0001f, 6), LoadMisfit::AtLeftSupport);
    EXPECT_EQ(scheme::forceMisfit(5.9999995f, 6), LoadMisfit::Fits);
    EXPECT_EQ(scheme::forceMisfit(6, 6), LoadMisfit::AtOrPastRightEnd);
    EXPECT_EQ(scheme::distributedLoadMisfit(0, 6.00005f, 6), LoadMisfit::Fits);
    EXPECT_EQ(scheme::distributedLoadMisfit(0, 6.0002f, 6), LoadMisfit::PastSpanEnd);
    EXPECT_EQ(scheme::distributedLoadMisfit(-1, -1, 6), LoadMisfit::NegativeStart);
    for (float x : {-1.0f, 0.0f, 0.0001f, 0.001f, 3.0f, 6.0f, 7.0f}) {
        EXPECT_EQ(scheme::forceInsideSpan(x, 6), scheme::forceMisfit(x, 6) == LoadMisfit::Fits);
        for (float s : {-1.0f, 0.0f, 3.0f, 6.0f, 6.0002f})
            EXPECT_EQ(scheme::distributedLoadFits(x, s, 6),
                      scheme::distributedLoadMisfit(x, s, 6) == LoadMisfit::Fits);
    }
}
