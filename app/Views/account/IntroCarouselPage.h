#pragma once

#include "app/shell/Page.h"

namespace zavo {

struct IntroData
{
    QString Title;
    QString Image;
    QString Text;
};

/// The slides of the first launches.
class IntroCarouselPage : public zavo::Page
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IntroCarouselPageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QVariantList slides READ slides CONSTANT)
    Q_PROPERTY(int position MEMBER m_position NOTIFY positionChanged)
    Q_PROPERTY(QString actionText MEMBER m_actionText NOTIFY actionTextChanged)

public:
    explicit IntroCarouselPage(const PageContext &context);

    QVariantList slides() const;

    Q_INVOKABLE void HandlerOfActionButton();
    Q_INVOKABLE void moveBy(int slides);
    Q_INVOKABLE void turnWheel(QPoint angleDelta);
    void CarouselControlDidSelectPosition();

signals:
    void positionChanged();
    void actionTextChanged();

private:
    int lastPosition() const { return int(m_slides.size()) - 1; }

    QList<IntroData> m_slides;
    int m_position = 0;
    int m_wheelAngle = 0;
    QString m_actionText = "Skip";
};

} // namespace zavo
