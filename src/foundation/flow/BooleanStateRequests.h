#pragma once

#include "engine/Engine.h"

#include <functional>

/// Decides an on/off state from the requests of several sources, so that none undoes another's: the highest priority
/// wins. The setter is only called when the getter's answer has to change.
class BooleanStateRequests {
public:
    static constexpr int DEFAULT_PRIORITY = 0;

    using DSetState = Callback<bool>;
    using DGetState = std::function<bool()>;

    /// Flags for the fields by which two requests count as the same one.
    enum class ERequestField { NULL_ = 0, SOURCE = 1, PRIORITY = 2, STATE = 4, DEFAULT_ID_FIELDS = SOURCE };

    /// Who makes a request: any object, by identity. An engine object stops being one when it is destroyed.
    class Source {
    public:
        Source(std::nullptr_t = nullptr) {}

        template <class T>
        Source(const Ref<T>& object) : Source(object.Get()) {}

        template <class T>
        Source(const T* object) : _address(object) {
            if constexpr (std::is_polymorphic_v<T>) {
                _address = dynamic_cast<const void*>(object);
                if (const auto* engineObject = dynamic_cast<const Object*>(object)) {
                    _handle = engineObject->GetHandle();
                }
            }
        }

        bool Exists() const { return _address != nullptr && (!_handle.IsSet() || _handle.IsAlive()); }
        bool operator==(const Source&) const = default;

    private:
        const void* _address = nullptr;
        Handle _handle;
    };

    /// A named object to serve as a source where there is no other.
    class Context {
    public:
        explicit Context(std::string name = "Anon") : _name(std::move(name)) {}

        const std::string& ToString() const { return _name; }

    private:
        std::string _name;
    };

    /// Applies the default state at once.
    BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState = false,
                         ERequestField requestIdFields = ERequestField::DEFAULT_ID_FIELDS);
    virtual ~BooleanStateRequests() = default;

    /// Adds or updates a request, or removes it when `wantRequest` is false.
    void RequestState(bool wantRequest, Source source, int priority = DEFAULT_PRIORITY, bool wantState = true);
    /// Drops every request.
    void ResetState();
    void Clear() { ResetState(); }
    void SetDefaultState(bool defaultState);
    void RefreshState();

    /// Calls back with the desired state if the getter answers otherwise.
    void CheckState(const Callback<bool>& onDiffers, bool isRefreshing = false);
    bool GetDesiredState(bool isRefreshing = false);
    void ForEachStateRequest(const Callback<Source, int, bool>& visit) const;

protected:
    /// Decides when the requests of the highest priority disagree.
    virtual bool ResolveConflict(int /*priority*/) { return _defaultState; }

private:
    /// What one source asks for.
    struct Request {
        Source _source;
        int _priority = DEFAULT_PRIORITY;
        bool _state = false;

        bool operator==(const Request&) const = default;
    };

    void AddRequest(const Request& request);
    void RemoveRequest(const Request& request);
    std::vector<Request>::iterator FindRequest(const Request& request);
    bool IdentifiesBy(ERequestField field) const;
    bool Resolve();

    DSetState _setState;
    DGetState _getState;
    bool _defaultState;
    ERequestField _requestIdFields;
    std::vector<Request> _requests;
};

constexpr BooleanStateRequests::ERequestField operator|(BooleanStateRequests::ERequestField a,
                                                        BooleanStateRequests::ERequestField b) {
    return static_cast<BooleanStateRequests::ERequestField>(static_cast<int>(a) | static_cast<int>(b));
}
