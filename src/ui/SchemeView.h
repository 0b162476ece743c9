#pragma once
#include <QWidget>

#include "graphics/display_list.h"

// The picture of the scheme tab (`Image3`): paints the current display list. At its base
// size the picture is drawn as the drawing rules place it; a larger view draws it larger,
// as large as the view allows, in its middle.
class SchemeView : public QWidget {
    Q_OBJECT
  public:
    explicit SchemeView(QWidget* parent = nullptr);
    void setPicture(virmon::graphics::DisplayList picture);
    // The picture at its base size, as the drawing rules make it.
    const virmon::graphics::DisplayList& picture() const { return picture_; }
    // What the view shows at its present size, and where.
    const virmon::graphics::DisplayList& shownPicture() const;
    QPoint shownOrigin() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    virmon::graphics::DisplayList picture_;
    mutable virmon::graphics::DisplayList shown_; // picture_ drawn larger, made when asked
    mutable bool shownValid_ = false;
};
