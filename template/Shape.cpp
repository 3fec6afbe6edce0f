/*
 * Builds a line or frame from texts taken by value and moved in; Width keeps its default either
 * way.
 */
#include "template/Shape.h"

#include <utility>

Shape::Shape(std::string type) : Type(std::move(type)) {}

Shape::Shape(std::string x1_, std::string y1_, std::string x2_, std::string y2_, std::string type,
             std::string ray_)
    : ray(std::move(ray_)),
      Type(std::move(type)),
      x1(std::move(x1_)),
      y1(std::move(y1_)),
      x2(std::move(x2_)),
      y2(std::move(y2_)) {}
