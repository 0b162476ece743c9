#pragma once
class ConcreteTab;

// Writes the last concrete report as a Word document (button "Отчет" of the concrete tab).
// Called only when the concrete report is ready.
void exportConcreteWordReport(ConcreteTab& tab);
