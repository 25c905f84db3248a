#pragma once
// The guard that every event entry point runs in: a handler's error ends that handler and is
// shown by the default error report; no exception ever crosses Qt's event loop.
#include "Errors.h"

#include <QCoreApplication>

#include <new>
#include <utility>

template <class Handler>
void Guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception &e) {
        ShowException(e.Message);
    } catch (const std::bad_alloc &) {
        ShowException(QCoreApplication::translate("Errors", "Out of memory"));
    } catch (const std::exception &e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QCoreApplication::translate("Errors", "Unknown error"));
    }
}
