#pragma once
// The user's side of every box for the window tests: what would have been shown, and the
// answers to give.
#include <optional>
#include <vector>

#include "ui/UserDialogs.h"

class RecordingDialogs : public UserDialogs {
  public:
    struct Message {
        QString caption, text;
        Icon icon;
    };
    std::vector<Message> messages;
    std::optional<QString> openAnswer, saveAnswer;
    QString saveDefaultName, filter;
    int openAsked = 0, saveAsked = 0;
    // The question about unsaved changes: what it said, and the answer to give.
    std::vector<Message> saveQuestions;
    SaveChoice saveChoice = SaveChoice::Discard;

    void message(QWidget*, const QString& caption, const QString& text, Icon icon) override {
        messages.push_back({caption, text, icon});
    }
    bool question(QWidget*, const QString&, const QString&) override { return true; }
    std::optional<QString> openFileName(QWidget*, const QString& f) override {
        filter = f;
        ++openAsked;
        return openAnswer;
    }
    std::optional<QString> saveFileName(QWidget*, const QString& name, const QString& f) override {
        saveDefaultName = name;
        filter = f;
        ++saveAsked;
        return saveAnswer;
    }
    SaveChoice askSaveChanges(QWidget*, const QString& caption, const QString& text) override {
        saveQuestions.push_back({caption, text, Icon::None});
        return saveChoice;
    }
    std::optional<QString> askText(QWidget*, const QString&, const QString&) override {
        return std::nullopt;
    }
};
