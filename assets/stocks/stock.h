#pragma once
// One listed company of the stock market, which is also its row in the market list. The stock
// market creates, steps and saves the stocks; other parts only read them.
#include "platform/engine/object.h"

namespace Items {

class Stock : public engine::Behaviour {
 public:
  int Id() const { return _id; }                    // index of its entry in the stock catalog
  float Price() const { return _price; }            // current price of one share
  float Divestments() const { return _divestments; }  // dividend rate, percent per hour
  // What the stock market sets when it lists or steps the stock.
  void SetQuote(int id, float price, float divestments) {
    _id = id;
    _price = price;
    _divestments = divestments;
  }

 private:
  int _id = 0;
  float _price = 0;
  float _divestments = 0;
};

}  // namespace Items
