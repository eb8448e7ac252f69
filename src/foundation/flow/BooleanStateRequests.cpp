/*
 * Keeps a list of requests and reduces it to one boolean. Adding, changing or removing a request
 * leads to `RefreshState`, which resolves the list, compares the outcome with the getter and calls
 * the setter just when the two differ. Requests whose source has ceased to exist are dropped while
 * resolving, so a plain query can change the list and reach the setter too.
 */
#include "foundation/flow/BooleanStateRequests.h"

#include <algorithm>

BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                                           ERequestField requestIdFields)
    : _setState(std::move(setState)), _getState(std::move(getState)), _defaultState(defaultState),
      _requestIdFields(requestIdFields) {
    // The list is still empty, so this compares the default with the getter. Both callbacks must
    // therefore be usable during construction.
    RefreshState();
}

void BooleanStateRequests::RequestState(bool wantRequest, Source source, int priority, bool wantState) {
    const Request request{source, priority, wantState};
    if (wantRequest) {
        AddRequest(request);
    } else {
        RemoveRequest(request);
    }
}

void BooleanStateRequests::ResetState() {
    _requests.clear();
    RefreshState();
}

void BooleanStateRequests::SetDefaultState(bool defaultState) {
    _defaultState = defaultState;
    RefreshState();
}

void BooleanStateRequests::RefreshState() {
    CheckState(_setState, true);
}

void BooleanStateRequests::CheckState(const Callback<bool>& onDiffers, bool isRefreshing) {
    const bool desired = GetDesiredState(isRefreshing);
    if (desired != _getState()) {
        onDiffers(desired);
    }
}

bool BooleanStateRequests::GetDesiredState(bool isRefreshing) {
    const std::size_t dropped = std::erase_if(_requests, [](const Request& each) { return !each._source.Exists(); });
    const bool desired = Resolve();
    // A query that drops requests may leave the applied state out of date, so it refreshes. The
    // nested pass comes in with `isRefreshing` set, which ends the recursion.
    if (dropped > 0 && !isRefreshing) {
        RefreshState();
    }
    return desired;
}

void BooleanStateRequests::ForEachStateRequest(const Callback<Source, int, bool>& visit) const {
    // Walks a copy, so `visit` may add or remove requests.
    for (const Request& request : std::vector(_requests)) {
        visit(request._source, request._priority, request._state);
    }
}

void BooleanStateRequests::AddRequest(const Request& request) {
    if (!request._source.Exists()) {
        Log::Error("[BooleanStateRequests] Can not add request with null source!");
        return;
    }
    const auto existing = FindRequest(request);
    if (existing == _requests.end()) {
        _requests.push_back(request);
        RefreshState();
    } else if (*existing != request) {
        *existing = request;
        RefreshState();
    }
}

void BooleanStateRequests::RemoveRequest(const Request& request) {
    // This goes on after the warning, as a null source can still match when the id fields leave
    // out SOURCE.
    if (!request._source.Exists()) {
        Log::Warning("[BooleanStateRequests] Removing request with null source!");
    }
    const auto existing = FindRequest(request);
    if (existing != _requests.end()) {
        _requests.erase(existing);
        RefreshState();
    }
}

std::vector<BooleanStateRequests::Request>::iterator BooleanStateRequests::FindRequest(const Request& request) {
    // A field outside the id fields counts as equal. By default a source thus has one request, and
    // asking again with priority 5 overwrites its priority 0.
    return std::ranges::find_if(_requests, [&](const Request& each) {
        return (!IdentifiesBy(ERequestField::SOURCE) || each._source == request._source) &&
               (!IdentifiesBy(ERequestField::PRIORITY) || each._priority == request._priority) &&
               (!IdentifiesBy(ERequestField::STATE) || each._state == request._state);
    });
}

bool BooleanStateRequests::IdentifiesBy(ERequestField field) const {
    // True when `field` adds no new bit: with SOURCE and STATE the mask is 5, and 5 | 4 stays 5,
    // but 5 | 2 gives 7.
    return (_requestIdFields | field) == _requestIdFields;
}

bool BooleanStateRequests::Resolve() {
    if (_requests.empty()) {
        return _defaultState;
    }
    const Request top = *std::ranges::max_element(_requests, {}, &Request::_priority);
    // Lower priorities have no say: with 3 on, 3 off and 1 on, the two at 3 disagree and
    // `ResolveConflict(3)` decides.
    const bool isConflict = std::ranges::any_of(
        _requests, [&](const Request& each) { return each._priority == top._priority && each._state != top._state; });
    return isConflict ? ResolveConflict(top._priority) : top._state;
}
