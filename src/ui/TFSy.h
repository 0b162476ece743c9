#pragma once
#include <QDialog>

// The dialog "Статический момент": asks for the static moment of a half-section when the
// catalogue has none for the turned profile.
class TFSy : public QDialog {
    Q_OBJECT
public:
    explicit TFSy(QWidget* parent = nullptr);
    // The text typed by the user after an accepted exec().
    QString value() const;
};
