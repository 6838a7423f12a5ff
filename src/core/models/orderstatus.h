#pragma once

// The states of a kitchen-display card, in the order a card moves through them.
enum class OrderStatus { inQueue, cooking, ready };
