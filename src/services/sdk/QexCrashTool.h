#pragma once

#include "services/sdk/impl/IQexImpl.h"

namespace Kestrow::QexPlugins {

/// The SDK's crash reports.
class QexCrashTool {
public:
    static void AddBreadCrumb(const std::string& crumb) { IQexImpl::Get().AddBreadCrumb(crumb); }
};

} // namespace Kestrow::QexPlugins
