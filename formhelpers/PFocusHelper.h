#pragma once
// The focus highlighter: a soft coloured glow round whichever control has the keyboard focus, drawn
// by a separate see-through window laid over the screen with a hole where the control is. A window
// carries at most one highlighter; the one of the last activated window that has one draws the glow
// for every window of the program, dialogs included.
#include "formhelpers/glow_filter.h"
#include "platform/ui/color_values.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

struct GlowGeometry;

// A premultiplied 32-bit picture with the constant opacity it is shown with (255 = opaque).
class TAlphaMask {
public:
    // The picture whose alpha is the grey mask's red channel and whose colour is `colour`'s.
    void MergeMask(const QImage& mask, const QImage& colour);
    // Lays `picture` over the glow at `at`.
    void drawPicture(const QImage& picture, QPoint at);

    const QImage& image() const { return image_; }
    quint8 Opacity() const { return opacity_; }
    void setOpacity(quint8 opacity) { opacity_ = opacity; }

private:
    QImage image_;
    quint8 opacity_ = 255;
};

// The glow's own window: frameless, see-through, above every other window, never activated and
// taking no input, so that clicks reach the control under its hole.
class TFocusWindow : public QWidget {
    Q_OBJECT
public:
    TFocusWindow();

    // Shows `picture` at the screen rectangle `where`, clipped to `shape`, without activating.
    void showPicture(const TAlphaMask& picture, const QRegion& shape, const QRect& where);
    const TAlphaMask& picture() const { return picture_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TAlphaMask picture_;
    QPointer<QWidget> returnActivationTo_;
};

class TPFocusHelper : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE setActive)
    Q_PROPERTY(int Blur READ Blur WRITE setBlur)
    Q_PROPERTY(uint Color READ Color WRITE setColor)
    Q_PROPERTY(int ControlTag READ ControlTag WRITE setControlTag)
    Q_PROPERTY(int Size READ Size WRITE setSize)
    Q_PROPERTY(uint Opacity READ Opacity WRITE setOpacity)
    Q_PROPERTY(uint Rounding READ Rounding WRITE setRounding)
    Q_PROPERTY(QString Version READ Version)
public:
    enum TGlyphPosition { gpAfterControl, gpBeforeControl };
    // May turn `show` off (or on) for `control`, the control that is about to get the glow.
    using ShowFocusEvent = std::function<void(TPFocusHelper* sender, QWidget* control, bool& show)>;

    // `owner` must be a window without a highlighter of its own, else a NifError is raised.
    explicit TPFocusHelper(QObject* owner);
    ~TPFocusHelper() override;

    // The highlighter whose settings draw the glow, if any.
    static TPFocusHelper* current();
    // Makes this highlighter's settings draw the glow, as activating its window does.
    void makeCurrent();

    bool Active() const { return active_; }
    void setActive(bool active);
    int Blur() const { return blur_; }
    void setBlur(int blur); // 0 to 9; other values are ignored
    ColorValue Color() const { return color_; }
    void setColor(ColorValue color) { color_ = color; }
    int ControlTag() const { return controlTag_; }
    void setControlTag(int tag) { controlTag_ = tag; }
    ExcludeControlSet ExcludeControls() const { return exclude_; }
    void setExcludeControls(ExcludeControlSet controls) { exclude_ = controls; }
    IncludeControlSet IncludeControls() const { return include_; }
    void setIncludeControls(IncludeControlSet controls) { include_ = controls; }
    int Size() const { return size_; }
    void setSize(int size); // 0 to 14; other values are ignored
    const QImage& Glyph() const { return glyph_; }
    void setGlyph(const QImage& glyph) { glyph_ = glyph; }
    TGlyphPosition GlyphPosition() const { return glyphPosition_; }
    void setGlyphPosition(TGlyphPosition position) { glyphPosition_ = position; }
    quint8 Opacity() const { return opacity_; }
    void setOpacity(uint opacity) { opacity_ = static_cast<quint8>(opacity); }
    quint8 Rounding() const { return rounding_; }
    void setRounding(uint rounding) { rounding_ = static_cast<quint8>(rounding); }
    QString Version() const;
    const ShowFocusEvent& OnShowFocus() const { return onShowFocus_; }
    void setOnShowFocus(ShowFocusEvent handler) { onShowFocus_ = std::move(handler); }

    // The control that has the glow and the size of its visible part.
    QWidget* FocusControl() const { return focusControl_; }
    int FocusWidth() const { return focusWidth_; }
    int FocusHeight() const { return focusHeight_; }

    // Show or hide the current highlighter's glow window.
    void ShowHelper();
    void HideHelper();
    // Move the glow round the screen rectangle `control` without building it again.
    void MoveHelper(const QRect& control);
    // Build the glow round the screen rectangle `control` and show it.
    void ShowHelperOnControl(const QRect& control);
    // Build the glow again, with the current settings, round the control that has the focus.
    void UpdateHelper();

    // What a focus gain does: the glow round `control` when the filter and the handler want it.
    void showOnFocusedControl(QWidget* control);
    // What a move or a resize of `changed` does when it holds the control with the glow.
    void followFocusControl(QWidget* changed);

    virtual bool CanShowHelper(QWidget* control, QWidget* parent) const;
    virtual void InstallHook();
    virtual void RemoveHook();
    virtual quint32 GetVersionNumber() const;

    TFocusWindow* focusWindow() const { return window_.get(); }
    // How many times the glow picture was built: a move that only moves the window adds nothing.
    int glowBuilds() const { return glowBuilds_; }

private:
    bool wantsGlow(QWidget* control);
    int glyphWidth() const;
    TAlphaMask buildPicture(const GlowGeometry& geometry) const;

    bool active_ = true;
    int blur_ = 3;
    ColorValue color_ = 16634775;
    int controlTag_ = 0;
    ExcludeControlSet exclude_;
    IncludeControlSet include_;
    int size_ = 4;
    QImage glyph_;
    TGlyphPosition glyphPosition_ = gpAfterControl;
    quint8 opacity_ = 230;
    quint8 rounding_ = 5;
    ShowFocusEvent onShowFocus_;

    QPointer<QWidget> focusControl_;
    int focusWidth_ = 0;
    int focusHeight_ = 0;
    bool ownsHook_ = false;
    int glowBuilds_ = 0;
    std::unique_ptr<TFocusWindow> window_;
};
