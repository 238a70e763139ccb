/*
 * Holds a highlighter's settings and builds its glow. The first highlighter created installs the
 * process-wide FocusHook, becomes current and owns the hook; any other becomes current only
 * through makeCurrent. The hook calls showOnFocusedControl on focus gains and followFocusControl
 * on moves and resizes. Each builds the picture from glowGeometry, glowMask, an optional blur and
 * the colour, then hands it to this helper's TFocusWindow.
 */
#include "formhelpers/PFocusHelper.h"

#include "formhelpers/focus_hook.h"
#include "formhelpers/glow_blur.h"
#include "formhelpers/glow_image.h"
#include "formhelpers/glow_target.h"
#include "platform/nif_error.h"

#include <QApplication>

namespace {

constexpr int kMaxBlur = 9;
constexpr int kMaxSize = 14;
constexpr quint32 kVersionNumber = 0x01000100;

// Process-wide: the highlighter that draws the glow and the one watcher that steers it.
TPFocusHelper* currentHelper = nullptr;
std::unique_ptr<FocusHook> focusHook;

QObject* checkedOwner(QObject* owner)
{
    auto* form = qobject_cast<QWidget*>(owner);
    // Called from the base initializer, so a bad owner throws before the glow window is made. Only
    // direct children are searched, so a highlighter deeper in the window does not block a new
    // one.
    if (!isForm(form))
        throw NifError(QStringLiteral("Control parent must be a form!"));
    if (form->findChild<TPFocusHelper*>(QString(), Qt::FindDirectChildrenOnly))
        throw NifError(QStringLiteral("El formulario ya contiene un componente TPFocusHelper"));
    return owner;
}

} // namespace

TPFocusHelper::TPFocusHelper(QObject* owner)
    : QObject(checkedOwner(owner)), window_(std::make_unique<TFocusWindow>())
{
    if (focusHook)
        return;
    InstallHook();
    currentHelper = this;
    ownsHook_ = true;
}

TPFocusHelper::~TPFocusHelper()
{
    // Only the hook's owner removes it, and then current is cleared as well, even when another
    // highlighter was current.
    if (ownsHook_)
        RemoveHook();
    if (ownsHook_ || currentHelper == this)
        currentHelper = nullptr;
}

TPFocusHelper* TPFocusHelper::current()
{
    return currentHelper;
}

void TPFocusHelper::makeCurrent()
{
    currentHelper = this;
}

void TPFocusHelper::InstallHook()
{
    focusHook = std::make_unique<FocusHook>();
}

void TPFocusHelper::RemoveHook()
{
    focusHook.reset();
}

quint32 TPFocusHelper::GetVersionNumber() const
{
    return kVersionNumber;
}

QString TPFocusHelper::Version() const
{
    const quint32 number = GetVersionNumber();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(number >> 24 & 0xFF)
        .arg(number >> 16 & 0xFF)
        .arg(number >> 8 & 0xFF)
        .arg(number & 0xFF);
}

void TPFocusHelper::setActive(bool active)
{
    active_ = active;
    if (active)
        UpdateHelper();
    else
        HideHelper();
}

void TPFocusHelper::setBlur(int blur)
{
    // An out-of-range value keeps the old one: setBlur(12) leaves the start value 3.
    if (blur >= 0 && blur <= kMaxBlur)
        blur_ = blur;
}

void TPFocusHelper::setSize(int size)
{
    if (size >= 0 && size <= kMaxSize)
        size_ = size;
}

// Acts on the current highlighter's window, which need not be this one's.
void TPFocusHelper::ShowHelper()
{
    if (currentHelper)
        currentHelper->window_->show();
}

void TPFocusHelper::HideHelper()
{
    if (currentHelper)
        currentHelper->window_->hide();
}

int TPFocusHelper::glyphWidth() const
{
    return glyph_.isNull() ? 0 : glyph_.width();
}

void TPFocusHelper::MoveHelper(const QRect& control)
{
    const GlowGeometry geometry =
        glowGeometry(control, size_, glyphWidth(), glyphPosition_ == gpBeforeControl);
    // Only the place changes: the picture, and so the window's size, stay as they were built.
    window_->move(geometry.window.topLeft());
}

TAlphaMask TPFocusHelper::buildPicture(const GlowGeometry& geometry) const
{
    QImage mask = glowMask(geometry, size_, rounding_);
    if (blur_ > 0)
        blurImage(mask, blur_);
    // The colour is resolved against the application palette on every build.
    QImage colour(mask.size(), QImage::Format_RGB32);
    colour.fill(colorOfValue(color_, QApplication::palette()));
    TAlphaMask picture;
    picture.MergeMask(mask, colour);
    picture.setOpacity(opacity_);
    // The glyph sits at the left or right edge and is centred vertically: a mask height of 30 and
    // a glyph height of 16 give y = 7.
    if (!glyph_.isNull()) {
        const int left = glyphPosition_ == gpBeforeControl ? 0 : mask.width() - glyph_.width();
        picture.drawPicture(glyph_, QPoint(left, (mask.height() - glyph_.height()) / 2));
    }
    return picture;
}

void TPFocusHelper::ShowHelperOnControl(const QRect& control)
{
    const GlowGeometry geometry =
        glowGeometry(control, size_, glyphWidth(), glyphPosition_ == gpBeforeControl);
    ++glowBuilds_;
    window_->showPicture(buildPicture(geometry), glowRegion(geometry), geometry.window);
}

void TPFocusHelper::UpdateHelper()
{
    // With no focused widget nothing happens, and the glow stays as it was.
    if (QWidget* focused = QApplication::focusWidget())
        showOnFocusedControl(focused);
}

bool TPFocusHelper::CanShowHelper(QWidget* control, QWidget* parent) const
{
    return glowWanted({include_, exclude_, controlTag_}, controlTraits(control),
                      controlTraits(parent));
}

bool TPFocusHelper::wantsGlow(QWidget* control)
{
    if (!active_ || !isProgramControl(control))
        return false;
    // The handler sees the filter's answer and may overturn it either way.
    bool wanted = CanShowHelper(control, control->parentWidget());
    if (onShowFocus_)
        onShowFocus_(this, control, wanted);
    return wanted;
}

void TPFocusHelper::showOnFocusedControl(QWidget* control)
{
    if (!wantsGlow(control)) {
        // Forgotten, so that a later move of its window cannot bring the glow back round it.
        focusControl_ = nullptr;
        return;
    }
    focusControl_ = control;
    const QRect visible = visibleScreenRect(control);
    focusWidth_ = visible.width();
    focusHeight_ = visible.height();
    ShowHelperOnControl(visible);
}

void TPFocusHelper::followFocusControl(QWidget* changed)
{
    QWidget* control = focusControl_;
    if (!control || !window_->isVisible())
        return;
    if (changed != control && !changed->isAncestorOf(control))
        return;
    const QRect visible = visibleScreenRect(control);
    // When the visible size is unchanged, only the window moves and glowBuilds stays the same, as
    // when a window holding a 100×20 control is dragged 20 px. A change in size builds the glow
    // again.
    if (visible.width() == focusWidth_ && visible.height() == focusHeight_) {
        MoveHelper(visible);
        return;
    }
    focusWidth_ = visible.width();
    focusHeight_ = visible.height();
    ShowHelperOnControl(visible);
}
