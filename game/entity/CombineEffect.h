#pragma once

#include <boost/shared_ptr.hpp>

class ElementEntity;

// One cell of the contact table: what happens when two entities touch,
// given their interaction codes towards each other.
//  0 nothing          1 first eats second     2 second eats first
//  3 nothing          4 mutual push           5 second damaged by first
//  6 first damaged    7 both damaged          8 first destroyed
//  9 second destroyed 10 first damaged by second, then destroyed
// 11 second damaged by first, then destroyed  12 both destroyed
class CombineEffect {
public:
  explicit CombineEffect(int code) : m_code(code) {}
  virtual ~CombineEffect() = default;

  int getCode() const { return m_code; }
  virtual bool isNoEffect() const;
  // Box2D answers the solid touch only for pushes and damage (4 to 7).
  virtual bool disablesResponse() const;
  virtual void apply(const boost::shared_ptr<ElementEntity> &first,
                     const boost::shared_ptr<ElementEntity> &second) const;

private:
  int m_code;
};
