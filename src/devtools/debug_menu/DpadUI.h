#pragma once

#include "engine/Engine.h"

namespace BraskoEngine {

/// Moves a focus between the rectangular elements of several screens, by direction presses. It owns none of them: a
/// screen must have exited before it or its elements go.
class DpadUI {
public:
    class IElement;

    /// A set of elements that shows and exits as one. Larger depths are nearer the front.
    class IScreen {
    public:
        virtual ~IScreen() = default;
        virtual int _pElementCount() const = 0;
        virtual IElement* GetElement(int index) const = 0;
        virtual IElement* _pInitialFocusElement() const = 0;
        virtual int _pDepth() const = 0;
        /// Whether it keeps the focus from the screens behind it.
        virtual bool _pIsBlocking() const = 0;
        virtual bool _pIsScrollingHorizontal() const = 0;
        virtual bool _pIsScrollingVertical() const = 0;
        /// The depth of an element that keeps the focus from all behind it, if there is one.
        virtual std::optional<int> GetBlockingElementDepth() const = 0;
        virtual void OnElementGainedFocus(IElement& element) = 0;
        virtual void OnElementLostFocus(IElement& element) = 0;
    };

    /// Something that can have the focus.
    class IElement {
    public:
        virtual ~IElement() = default;
        /// May be null.
        virtual IScreen* _pScreen() const = 0;
        /// In screen pixels.
        virtual Rect _pRect() const = 0;
        virtual int _pDepth() const = 0;
        virtual bool _pIsVisible() const = 0;
        virtual void RefreshRect() = 0;
        virtual void OnGainedFocus() = 0;
        virtual void OnLostFocus() = 0;
    };

    /// The old focus, then the new one.
    using DOnFocusElementChanged = Event<IElement*, IElement*>;

    /// Elements within this many degrees of the direction beat all others, however near those are.
    static constexpr float CLOSE_ANGLE_MAX_DEFAULT = 10;
    static constexpr float ALLOW_ANGLE_MAX_DEFAULT = 60;

    explicit DpadUI(std::string name) : _instanceId(std::move(name)) {}

    IElement* _pFocusElement() const { return _focusElem; }
    void _pFocusElement(IElement* element);
    int _pActiveScreenCount() const { return static_cast<int>(_activeScreens.size()); }

    void ChangeFocus(Vector2 direction);

    // A screen blocks from the start of its show to the end of its exit; its elements count only in between.
    void OnShowScreen(IScreen* screen);
    void OnShowScreenComplete(IScreen& screen);
    void OnExitScreen(IScreen& screen);
    void OnExitScreenComplete(IScreen* screen);
    /// Changed content without `newElements` has all the screen's elements read anew.
    void OnScreenLayoutChanged(IScreen& screen, bool hasContentChanged,
                               const std::vector<IElement*>* newElements = nullptr);

    DOnFocusElementChanged _pOnFocusElementChanged;

private:
    std::string _pLogTag() const { return "[DpadUI:" + _instanceId + "] "; }
    void ActivateElement(IElement* element);
    void ActivateElements(const IScreen& screen);
    void DeactivateElements(const IScreen& screen);
    void RefreshBlockingDepths();
    void BlockBehind(const IScreen& screen);
    bool IsBlocked(const IElement& element) const;
    bool IsTargetable(const IElement* element) const;
    void EnsureValidFocusElement(IElement* preferred = nullptr);
    IElement* FindBestLinkedElement(const IElement& from, Vector2 direction) const;

    std::string _instanceId;
    std::vector<IScreen*> _activeScreens;
    std::vector<IElement*> _activeElements;
    IElement* _focusElem = nullptr;
    std::optional<int> _blockingScreenDepth;
    std::optional<int> _blockingElementDepth;
};

} // namespace BraskoEngine
