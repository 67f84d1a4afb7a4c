#pragma once

namespace zavo {

/// Much of the application exists twice: for customers and for products.
enum class Side { Customer, Product };

} // namespace zavo
