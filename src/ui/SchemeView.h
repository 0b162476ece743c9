#pragma once
#include <QWidget>

#include "graphics/display_list.h"

// The picture of the scheme tab (`Image3`): paints the current display list.
class SchemeView : public QWidget {
    Q_OBJECT
  public:
    explicit SchemeView(QWidget* parent = nullptr);
    void setPicture(virmon::graphics::DisplayList picture);
    const virmon::graphics::DisplayList& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    virmon::graphics::DisplayList picture_;
};
