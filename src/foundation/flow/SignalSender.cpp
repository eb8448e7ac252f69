/*
 * Sends the messages in `receivers` to their scene objects. `SendSignals` walks the items and
 * either sends at once or, for a positive delay, starts a routine on the sender that does so
 * later; both ways end in `SendSignal`, which picks the argument.
 */
#include "foundation/flow/SignalSender.h"

namespace {

// Takes the item by value, so the routine's frame keeps its own copy across the wait.
Routine SendLater(ReceiverItem item, Ref<Component> sender) {
    co_await Seconds(item.delay);
    item.SendSignal(*sender);
}

} // namespace

ENGINE_DESCRIBE(ReceiverItem, type) {
    type.Field("receiver", &ReceiverItem::receiver)
        .Field("action", &ReceiverItem::action)
        .Field("delay", &ReceiverItem::delay)
        .Field("receiveSender", &ReceiverItem::receiveSender)
        .Field("altArgType", &ReceiverItem::altArgType)
        .Field("stringArg", &ReceiverItem::stringArg);
}

ENGINE_DESCRIBE(SignalSender, type) {
    type.Field("onlyOnce", &SignalSender::onlyOnce).Field("receivers", &SignalSender::receivers);
}

void ReceiverItem::SendSignal(Component& sender) const {
    if (!receiver) {
        Log::Warning(R"(No receiver of signal "{}" on object {} ({}))", action, sender.Name(), sender.GetType().Name());
    } else if (receiveSender) {
        receiver->SendMessage(action, Box(Ref(&sender)));
    } else if (altArgType == ArgType::String) {
        receiver->SendMessage(action, Box(stringArg));
    } else {
        receiver->SendMessage(action);
    }
}

Routine ReceiverItem::SendWithDelay(Component& sender) const {
    return SendLater(*this, &sender);
}

void SignalSender::SendSignals(Component& sender) {
    if (_hasFired && onlyOnce) {
        return;
    }
    // Walks a copy, as a receiver may change the list. The object is switched on again for each
    // item, since an earlier message may have switched it off.
    for (const ReceiverItem& item : std::vector(receivers)) {
        sender.Owner().SetActive(true);
        if (item.delay > 0) {
            sender.StartRoutine(item.SendWithDelay(sender));
        } else {
            item.SendSignal(sender);
        }
    }
    _hasFired = true;
}
