#pragma once
// Sample inputs for the Word report tests.
#include "report/word_reports.h"

namespace docx_test {

inline virmon::report::Picture fakePicture(int width, int height) {
    // The writer stores picture bytes as they come; a PNG signature is enough here.
    return {std::string("\x89PNG\r\n\x1a\n", 8) + std::string(16, '\0'), width, height};
}

inline virmon::design::Report sampleReport() {
    virmon::design::Report r;
    r.heading("Исходные данные.");
    r.body("");
    r.subheading("Бетон.");
    r.body("Класс С16/20.");
    r.body("Момент 4,50 т*м < 5 т*м & \"кавычки\".");
    r.verdict("Прочность не обеспечена.", false);
    r.body("");
    r.heading("Заключение по расчету балки.");
    r.body("");
    r.body("Все необходимые проверки выполняются.");
    return r;
}

inline std::vector<virmon::scheme::LoadRow> sampleLoads() {
    return {
        {"0", "q", "1,5", "0", "6", "Участок 1"},
        {"1", "F", "2", "2,25", "", "Участок 2"},
        {"2", "q", "3", "0", "4", "не учтена"},
    };
}

inline virmon::report::WordReportInputs sampleInputs() {
    return {sampleLoads(), fakePicture(583, 503), sampleReport(), {}};
}

inline virmon::design::concrete::ConcreteInputs rectangle() {
    virmon::design::concrete::ConcreteInputs s;
    s.tee = false;
    s.LEB = "300,0";
    s.LEH = "500";
    s.LEH2 = "100";
    s.LEB2 = "200";
    s.LEC = "40";
    s.LEC1 = "35,5";
    return s;
}

inline virmon::report::Picture sectionPicture() {
    return fakePicture(180, 200);
}

} // namespace docx_test
