#include "app/Views/account/IntroCarouselPage.h"

#include "app/platform/Platform.h"
#include "app/shell/Routes.h"
#include "service/Resources/Lang.h"
#include "service/stores/IPropertyStore.h"

#include <algorithm>

namespace zavo {

IntroCarouselPage::IntroCarouselPage(const PageContext &context)
    : Page(context, "Views/account/IntroCarouselPage")
    , m_slides{
          {"Congratulations on choosing Vantora!", "intro_1",
           "Check out your Customer and Product Opportunities\nUnderstand which Products are trending this week\n"
           "Immediately address market issues and opportunities \nStay in contact with your Customers."},
          {"Know your market \nStrengths, Weaknesses, Opportunities and Threats", "intro_2",
           "Vantora gives your sales team the edge \nto complete in todays intelligence driven online world."},
          {"Why not try Corvanel Zavo out now", "intro_3",
           "Corvanel intelligence tools pay for themselves over and over again\n\n"
           "Add vantora today and help your team be the best!"},
          {"Connect your business", "intro_4",
           "... And connecting your business to Vantora has never been easier!\n\n"
           " Why not set up an appointment with our consultants\n to get your business data live and working for you"
           "\n\nYou will be amazed at the opportunities our tools open up to you "},
      }
{
    hideNavigationBar();
    for (IntroData &slide : m_slides)
        slide.Image = platform().image(slide.Image, slide.Image);
}

QVariantList IntroCarouselPage::slides() const
{
    QVariantList slides;
    for (const IntroData &slide : m_slides)
        slides.append(QVariantMap{{"Title", slide.Title}, {"Image", slide.Image}, {"Text", slide.Text}});
    return slides;
}

void IntroCarouselPage::HandlerOfActionButton()
{
    // Someone who has seen it all is spared five showings.
    if (m_position == lastPosition()) {
        IPropertyStore &properties = platform().properties;
        properties.setValue(PropertyKey::wasCarouselSeen, properties.value(PropertyKey::wasCarouselSeen).toInt() + 5);
    }
    routes().replaceWithLogin(this);
}

void IntroCarouselPage::moveBy(int slides)
{
    m_position = std::clamp(m_position + slides, 0, lastPosition());
    emit positionChanged();
}

void IntroCarouselPage::turnWheel(QPoint angleDelta)
{
    // A touchpad reports many small turns where a wheel reports one notch.
    constexpr int notch = 120;
    m_wheelAngle -= angleDelta.x() + angleDelta.y();
    moveBy(m_wheelAngle / notch);
    m_wheelAngle %= notch;
}

void IntroCarouselPage::CarouselControlDidSelectPosition()
{
    m_actionText = m_position == lastPosition() ? Lang::Done() : Lang::Skip();
    emit actionTextChanged();
}

} // namespace zavo
