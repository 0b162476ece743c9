#include <gtest/gtest.h>

#include "scheme/editing.h"

using namespace virmon::scheme;

namespace virmon::scheme {
void PrintTo(const LoadRow& r, std::ostream* os) {
    *os << '[' << r.span << '|' << r.type << '|' << r.value << '|' << r.x << '|' << r.s << '|'
        << r.note << ']';
}
} // namespace virmon::scheme

namespace {

SchemeDocument twoSpans() {
    SchemeDocument doc;
    doc.spans = {"6", "4,5"};
    doc.loads = {{"0", "q", "1", "0", "6", "Участок 1"}, {"1", "F", "2", "2,25", "", "Участок 2"}};
    return doc;
}

Edited edited(const EditOutcome& outcome) {
    const auto* out = std::get_if<Edited>(&outcome);
    EXPECT_NE(out, nullptr) << "the command was expected to change the scheme";
    return out ? *out : Edited{};
}

EditRefusal refused(const EditOutcome& outcome) {
    const auto* out = std::get_if<EditRefusal>(&outcome);
    EXPECT_NE(out, nullptr) << "the command was expected to refuse";
    return out ? *out : EditRefusal{};
}

LoadEditor pointLoad(std::string value, std::string x, int span) {
    LoadEditor e;
    e.kind = LoadKind::Point;
    e.forceValue = std::move(value);
    e.forceStart = std::move(x);
    e.chosenSpan = span;
    return e;
}

LoadEditor partLoad(std::string value, std::string x, std::string s, int span) {
    LoadEditor e;
    e.kind = LoadKind::Part;
    e.partValue = std::move(value);
    e.partStart = std::move(x);
    e.partLength = std::move(s);
    e.chosenSpan = span;
    return e;
}

LoadEditor fullLoad(std::string value, int span) {
    LoadEditor e;
    e.fullValue = std::move(value);
    e.chosenSpan = span;
    return e;
}

} // namespace

TEST(SpanCommands, AddKeepsTheTypedTextAndTheSelection) {
    const auto out = edited(addSpan(twoSpans(), "5,5", 1, 0, ','));
    EXPECT_EQ(out.doc.spans, (std::vector<std::string>{"6", "4,5", "5,5"}));
    EXPECT_EQ(out.spanSelection, 1);
    EXPECT_EQ(out.loadSelection, 0);
    EXPECT_EQ(out.doc.loads, twoSpans().loads);
}

TEST(SpanCommands, AddRefusesEmptyNonNumericAndNonPositiveLengths) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"", "Укажите длину добавляемого пролета."},
        {",", "Значение «,» в поле «L, м» не является числом."},
        {"abc", "Значение «abc» в поле «L, м» не является числом."},
        {"0", "Длина пролета в поле «L, м» должна быть больше нуля."},
        {"0,0", "Длина пролета в поле «L, м» должна быть больше нуля."},
        {"-2", "Длина пролета в поле «L, м» должна быть больше нуля."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = refused(addSpan(twoSpans(), c.text, -1, -1, ','));
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.caption, CaptionKind::Error);
        EXPECT_EQ(r.focus, "LEAddProlet");
    }
}

TEST(SpanCommands, ChangeReplacesTheTextOrDeletesOnExactZero) {
    auto out = edited(changeSpan(twoSpans(), "8", 0, -1, ','));
    EXPECT_EQ(out.doc.spans, (std::vector<std::string>{"8", "4,5"}));
    EXPECT_EQ(out.spanSelection, 0);

    out = edited(changeSpan(twoSpans(), "0", 0, -1, ','));
    EXPECT_EQ(out.doc.spans, (std::vector<std::string>{"4,5"}));
    EXPECT_EQ(out.spanSelection, -1);
    EXPECT_EQ(out.doc.loads, twoSpans().loads) << "span commands never touch the load rows";
}

TEST(SpanCommands, ChangeRefusalsUseTheTitleBoxAndLeaveTheSpan) {
    EXPECT_TRUE(std::holds_alternative<Ignored>(changeSpan(twoSpans(), "3", -1, -1, ',')));
    EXPECT_TRUE(std::holds_alternative<Ignored>(changeSpan(twoSpans(), "3", 2, -1, ',')));
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "Укажите новую длину изменяемого пролета."},
        {"00", "Длина пролета в поле «L, м» должна быть больше нуля."},
        {"0,0", "Длина пролета в поле «L, м» должна быть больше нуля."},
        {"1.5", "Значение «1.5» в поле «L, м» не является числом."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = refused(changeSpan(twoSpans(), c.text, 1, -1, ','));
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.caption, CaptionKind::Title);
        EXPECT_EQ(r.focus, "LEAddProlet");
    }
}

TEST(SpanCommands, DeleteSelectsTheFollowingOrElseThePreviousSpan) {
    SchemeDocument three;
    three.spans = {"1", "2", "3"};
    struct Case {
        int selected;
        std::vector<std::string> spans;
        int selection;
    };
    const Case cases[] = {{0, {"2", "3"}, 0}, {1, {"1", "3"}, 1}, {2, {"1", "2"}, 1}};
    for (const auto& c : cases) {
        const auto out = edited(deleteSpan(three, c.selected, -1));
        EXPECT_EQ(out.doc.spans, c.spans);
        EXPECT_EQ(out.spanSelection, c.selection);
    }
    SchemeDocument one;
    one.spans = {"1"};
    EXPECT_EQ(edited(deleteSpan(one, 0, -1)).spanSelection, -1);
    EXPECT_TRUE(std::holds_alternative<Ignored>(deleteSpan(three, -1, -1)));
}

TEST(SpanCommands, ClearKeepsEveryLoadRow) {
    const auto out = clearSpans(twoSpans(), 1);
    EXPECT_TRUE(out.doc.spans.empty());
    EXPECT_EQ(out.doc.loads, twoSpans().loads);
    EXPECT_EQ(out.loadSelection, 1);
}

TEST(LoadCommands, AddBuildsTheRowOfEachKind) {
    struct Case {
        LoadEditor editor;
        LoadRow row;
    };
    const Case cases[] = {
        {fullLoad("1", 0), {"0", "q", "1", "0", "6", "Участок 1"}},
        {partLoad("2", "1", "3,6", 1), {"1", "q", "2", "1", "3,6", "не учтена"}},
        {partLoad("2", "1", "3,5", 0), {"0", "q", "2", "1", "3,5", "Участок 1"}},
        {partLoad("2", "1,5", "3", 1), {"1", "q", "2", "1,5", "3", "Участок 2"}}, // X + S = L
        {pointLoad("3", "4,5", 1), {"1", "F", "3", "4,5", "", "не учтена"}},      // X = L
        {pointLoad("3", "4,4", 1), {"1", "F", "3", "4,4", "", "Участок 2"}},
    };
    SchemeDocument doc;
    doc.spans = {"6", "4,5"};
    for (const auto& c : cases) {
        const auto out = edited(addLoad(doc, c.editor, -1, ','));
        ASSERT_EQ(out.doc.loads.size(), 1u);
        EXPECT_EQ(out.doc.loads[0], c.row);
    }
}

TEST(LoadCommands, EmptyAndNonNumericInputsAreRefusedInOrderWithoutChange) {
    struct Case {
        LoadEditor editor;
        std::string message, focus;
    };
    const Case cases[] = {
        {fullLoad("", 0), "Укажите величину нагрузки.", "LEValqF"},
        {partLoad("", "", "", 0), "Укажите величину нагрузки.", "LEValq"},
        {partLoad("1", "", "", 0), "Укажите привязку нагрузки.", "LEXq"},
        {partLoad("1", "2", "", 0), "Укажите длину нагрузки.", "LESq"},
        {pointLoad("", "", 0), "Укажите величину нагрузки.", "LEValF"},
        {pointLoad("1", "", 0), "Укажите привязку нагрузки.", "LEXF"},
        // An empty later input is reported before a bad earlier one: emptiness comes first.
        {partLoad(",", "1", "", 0), "Укажите длину нагрузки.", "LESq"},
        {fullLoad(",", 0), "Значение «,» в поле «Величина, т/м.п.» не является числом.", "LEValqF"},
        {partLoad("1", "x", "2", 0), "Значение «x» в поле «Привязка х, м» не является числом.",
         "LEXq"},
        {partLoad("1", "1", ",", 0), "Значение «,» в поле «Длина s, м» не является числом.",
         "LESq"},
        {pointLoad("1-", "1", 0), "Значение «1-» в поле «Величина, т» не является числом.",
         "LEValF"},
    };
    const auto doc = twoSpans();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (bool replace : {false, true}) {
            const auto outcome =
                replace ? replaceLoad(doc, c.editor, 0, ',') : addLoad(doc, c.editor, 0, ',');
            const auto r = refused(outcome);
            EXPECT_EQ(r.message, c.message);
            EXPECT_EQ(r.focus, c.focus);
            EXPECT_EQ(r.caption, CaptionKind::Title);
        }
    }
}

TEST(LoadCommands, AddWithoutSpansAsksForASpanFirst) {
    SchemeDocument doc;
    const auto r = refused(addLoad(doc, fullLoad("", 0), -1, ','));
    EXPECT_EQ(r.message, "Задайте хотя бы один пролет балки.");
    EXPECT_EQ(r.focus, "LEAddProlet");
    EXPECT_TRUE(std::holds_alternative<Ignored>(replaceLoad(doc, fullLoad("1", 0), 0, ',')));
}

TEST(LoadCommands, RowsSortByKeyTextAndTheSelectionFollowsItsRow) {
    SchemeDocument doc;
    for (int i = 0; i < 11; ++i)
        doc.spans.push_back("1");
    int selected = -1;
    for (int span : {2, 10, 0, 1}) {
        const auto& out =
            edited(addLoad(doc, pointLoad(std::to_string(span), "0,5", span), selected, ','));
        doc = out.doc;
        selected = out.loadSelection;
        if (span == 10) selected = 0; // select the row keyed 10 ("10" sorts before "2")
    }
    std::vector<std::string> keys;
    for (const auto& r : doc.loads)
        keys.push_back(r.span);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "10", "2"}));
    EXPECT_EQ(doc.loads[static_cast<std::size_t>(selected)].value, "10");

    // Replacing moves the row to its new key's place and keeps it selected.
    const auto out = edited(replaceLoad(doc, pointLoad("7", "0,5", 3), selected, ','));
    keys.clear();
    for (const auto& r : out.doc.loads)
        keys.push_back(r.span);
    EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(out.loadSelection, 3);
    EXPECT_EQ(out.doc.loads[3].value, "7");
}

TEST(LoadCommands, DeleteMovesTheSelectionLikeTheTable) {
    SchemeDocument doc = twoSpans();
    doc.loads.push_back({"1", "F", "5", "1", "", "Участок 2"});
    struct Case {
        int selected;
        std::size_t rows;
        int selection;
    };
    const Case cases[] = {{0, 2, 0}, {2, 2, 1}, {-1, 3, -1}};
    for (const auto& c : cases) {
        const auto out = edited(deleteLoad(doc, c.selected));
        EXPECT_EQ(out.doc.loads.size(), c.rows);
        EXPECT_EQ(out.loadSelection, c.selection);
    }
    EXPECT_TRUE(std::holds_alternative<Ignored>(deleteLoad(SchemeDocument{}, 0)));
    EXPECT_TRUE(edited(clearLoads(doc)).doc.loads.empty());
    EXPECT_TRUE(std::holds_alternative<Ignored>(clearLoads(SchemeDocument{})));
}

TEST(LoadEditorFill, WholeSpanRowsReturnToTheFullSpanPanel) {
    SchemeDocument doc = twoSpans();
    doc.loads.push_back({"0", "q", "3", "1", "2", "Участок 1"});
    doc.loads.push_back({"5", "q", "4", "0", "6", "не учтена"});
    struct Case {
        int row;
        LoadKind kind;
        std::string value, start, length;
        int chooseSpan;
    };
    const Case cases[] = {
        {0, LoadKind::FullSpan, "1", "", "", 0},
        {1, LoadKind::Point, "2", "2,25", "", 1},
        {2, LoadKind::Part, "3", "1", "2", 0},
        {3, LoadKind::Part, "4", "0", "6", -1}, // its span no longer exists
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto fill = editorFillForRow(doc, c.row, ',');
        ASSERT_TRUE(fill.has_value());
        EXPECT_TRUE(fill->copies);
        EXPECT_EQ(fill->kind, c.kind);
        EXPECT_EQ(fill->value, c.value);
        EXPECT_EQ(fill->start, c.start);
        EXPECT_EQ(fill->length, c.length);
        EXPECT_EQ(fill->chooseSpan, c.chooseSpan);
    }
    EXPECT_FALSE(editorFillForRow(doc, 4, ',').has_value());
}
