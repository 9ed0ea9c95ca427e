/*
 * Hands out web views from one replaceable, process-wide maker, and falls back to the stub when
 * the maker is empty or returns null.
 */
#include "tk/native/NativeWebViewFactory.h"

#include "tk/native/StubNativeWebView.h"

namespace tk {

namespace {
NativeWebViewFactory::Maker& maker()
{
    static NativeWebViewFactory::Maker current;
    return current;
}
} // namespace

INativeWebViewPtr NativeWebViewFactory::create()
{
    if (const auto& make = maker())
        if (INativeWebViewPtr view = make())
            return view;
    return rt::make<StubNativeWebView>();
}

void NativeWebViewFactory::setMaker(Maker make)
{
    maker() = std::move(make);
}

} // namespace tk
