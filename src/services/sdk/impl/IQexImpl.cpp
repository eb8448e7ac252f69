/*
 * Picks the development implementation on platform OTHER and the native one elsewhere, once, on
 * the first call to Get; the static reference then keeps that choice.
 */
#include "services/sdk/impl/IQexImpl.h"

#include "engine/device/Device.h"
#include "services/sdk/impl/QexDevelopmentImpl.h"
#include "services/sdk/impl/QexNativeImpl.h"

namespace Kestrow::QexPlugins {

namespace {

IQexImpl& Choose() {
    if (Device::Platform() == ePlatform::OTHER) {
        return Lasting<QexDevelopmentImpl>();
    }
    return Lasting<QexNativeImpl>();
}

} // namespace

IQexImpl& IQexImpl::Get() {
    static IQexImpl& impl = Choose();
    return impl;
}

} // namespace Kestrow::QexPlugins
