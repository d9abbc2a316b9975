/*
 * Holds the names of analytics events and their parameters as compile-time strings, so that
 * reporting code can refer to them by identifier. Constants are grouped by event: usually the
 * event name comes first and its parameter keys follow under the same prefix. Some events keep
 * further keys or values in a block at the end of the struct, so both places have to be read
 * before a group is changed. There is no state and no logic, and no initialisation order to
 * respect.
 */
#pragma once
// Every analytics event and parameter name of the game. A parameter constant is its event's
// constant, "_PARAM_" and its value in capitals, or names the events that share it; the
// constants after the regular ones keep names of their own.
namespace AnalyticEvents {

// Serves as a named scope and has no instance data. The members are constexpr pointers to
// literals, implicitly inline since C++17, so the header can be included widely without a separate
// definition. Compare them by text: == compares addresses, and whether two equal literals share
// one address is unspecified.
struct AnalyticEventNames {
  static constexpr const char* MONEY_MOVEMENT = "money_movement";
  static constexpr const char* INCOME_SUMMARY = "income_summary";
  // Distinct from the three offline_income_ events near the end. The OFFLINE_INCOME_PARAM_ keys
  // stand beside those, though their prefix matches this constant as well.
  static constexpr const char* OFFLINE_INCOME = "offline_income";
  // Traced by the rule: MONEY_MOVEMENT plus _PARAM_ plus TYPE gives the key "type". The text
  // carries no event name, so the same "type" also serves BUSINESS_TYPE_SELECTED and the business
  // opened and closed events.
  static constexpr const char* MONEY_MOVEMENT_PARAM_TYPE = "type";
  static constexpr const char* MONEY_MOVEMENT_PARAM_CURRENCY = "currency";
  static constexpr const char* MONEY_MOVEMENT_PARAM_AMOUNT = "amount";
  static constexpr const char* MONEY_MOVEMENT_PARAM_SOURCE = "source";
  static constexpr const char* MONEY_MOVEMENT_PARAM_SOURCE_ID = "source_id";
  // The name says the balance is the one after the movement, so a caller has to read it once the
  // amount is applied.
  static constexpr const char* MONEY_MOVEMENT_PARAM_BALANCE_AFTER = "balance_after";
  // Base, bonus and total are separate keys beside the plain amount key above. Nothing here ties
  // them together, so the reporting code has to keep them consistent.
  static constexpr const char* MONEY_MOVEMENT_PARAM_BASE_AMOUNT = "base_amount";
  static constexpr const char* MONEY_MOVEMENT_PARAM_BONUS_AMOUNT = "bonus_amount";
  static constexpr const char* MONEY_MOVEMENT_PARAM_TOTAL_AMOUNT = "total_amount";
  static constexpr const char* MONEY_MOVEMENT_PARAM_SPECIALIST_BONUS = "specialist_bonus";
  static constexpr const char* MONEY_MOVEMENT_PARAM_LOCAL_AD_BONUS = "local_ad_bonus";
  static constexpr const char* MONEY_MOVEMENT_PARAM_PERMANENT_BONUS = "permanent_bonus";
  static constexpr const char* MONEY_MOVEMENT_PARAM_COMPANIES_AD_BONUS = "companies_ad_bonus";
  static constexpr const char* MONEY_MOVEMENT_PARAM_MULTIPLIER = "multiplier";
  // This pair is distinct from income_period_from and income_period_to below; only the income pair
  // has a matching seconds key.
  static constexpr const char* MONEY_MOVEMENT_PARAM_PERIOD_FROM = "period_from";
  static constexpr const char* MONEY_MOVEMENT_PARAM_PERIOD_TO = "period_to";
  // Both durations are in seconds, while offline_limit_hours below is in hours: a limit of 2 hours
  // corresponds to 7200 offline seconds. Convert before comparing them.
  static constexpr const char* MONEY_MOVEMENT_PARAM_ONLINE_SECONDS = "online_seconds";
  static constexpr const char* MONEY_MOVEMENT_PARAM_OFFLINE_SECONDS = "offline_seconds";
  static constexpr const char* MONEY_MOVEMENT_PARAM_INCOME_PERIOD_FROM = "income_period_from";
  static constexpr const char* MONEY_MOVEMENT_PARAM_INCOME_PERIOD_TO = "income_period_to";
  static constexpr const char* MONEY_MOVEMENT_PARAM_INCOME_PERIOD_SECONDS = "income_period_seconds";
  // Enabled and applied are separate keys, so a limit that is switched on but was not reached can
  // be told from one that took effect.
  static constexpr const char* MONEY_MOVEMENT_PARAM_OFFLINE_LIMIT_ENABLED = "offline_limit_enabled";
  static constexpr const char* MONEY_MOVEMENT_PARAM_OFFLINE_LIMIT_APPLIED = "offline_limit_applied";
  static constexpr const char* MONEY_MOVEMENT_PARAM_OFFLINE_LIMIT_HOURS = "offline_limit_hours";

  // PURCHASE_CONTEXT_FIRST_PURCHASE in the end block adds the key "first_purchase" without the
  // _PARAM_ part, so a search for PURCHASE_CONTEXT_PARAM_ misses it.
  static constexpr const char* PURCHASE_CONTEXT = "purchase_context";
  static constexpr const char* PURCHASE_CONTEXT_PARAM_PRODUCT_ID = "product_id";
  // session_number and days_since_install recur under many events with the same text. Each event
  // that carries them has its own constant, so changing one leaves the others as they were;
  // renaming the key everywhere means editing every copy.
  static constexpr const char* PURCHASE_CONTEXT_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* PURCHASE_CONTEXT_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  static constexpr const char* TAB_CLICKED = "tab_clicked";
  static constexpr const char* TAB_CLICKED_PARAM_TAB_NAME = "tab_name";
  static constexpr const char* TAB_CLICKED_PARAM_PREVIOUS_TAB = "previous_tab";
  static constexpr const char* TAB_CLICKED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* TAB_CLICKED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  // There is no days_since_install key here, unlike tab_clicked above. The set of common keys
  // differs from event to event and has to be checked per group.
  static constexpr const char* BUSINESS_CATALOG_OPENED = "business_catalog_opened";
  static constexpr const char* BUSINESS_CATALOG_OPENED_PARAM_BALANCE = "balance";
  static constexpr const char* BUSINESS_CATALOG_OPENED_PARAM_BUSINESSES_COUNT = "businesses_count";
  static constexpr const char* BUSINESS_CATALOG_OPENED_PARAM_FREE_SLOTS = "free_slots";
  static constexpr const char* BUSINESS_CATALOG_OPENED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* BUSINESS_TYPE_SELECTED = "business_type_selected";
  static constexpr const char* BUSINESS_TYPE_SELECTED_PARAM_TYPE = "type";
  static constexpr const char* BUSINESS_TYPE_SELECTED_PARAM_MIN_PRICE = "min_price";
  static constexpr const char* BUSINESS_TYPE_SELECTED_PARAM_BALANCE = "balance";
  static constexpr const char* BUSINESS_TYPE_SELECTED_PARAM_CAN_AFFORD = "can_afford";
  static constexpr const char* BUSINESS_TYPE_SELECTED_PARAM_SESSION_NUMBER = "session_number";

  // Opened and closed have equal key sets with equal texts, declared twice. A key added to one
  // side has to be added to the other by hand if the two events are to stay comparable.
  static constexpr const char* BUSINESS_OPENED = "business_opened";
  static constexpr const char* BUSINESS_CLOSED = "business_closed";
  static constexpr const char* BUSINESS_OPENED_PARAM_TYPE = "type";
  static constexpr const char* BUSINESS_OPENED_PARAM_BUSINESS_NAME = "business_name";
  static constexpr const char* BUSINESS_OPENED_PARAM_TIER = "tier";
  static constexpr const char* BUSINESS_OPENED_PARAM_PRICE = "price";
  static constexpr const char* BUSINESS_OPENED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* BUSINESS_OPENED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";
  static constexpr const char* BUSINESS_CLOSED_PARAM_TYPE = "type";
  static constexpr const char* BUSINESS_CLOSED_PARAM_BUSINESS_NAME = "business_name";
  static constexpr const char* BUSINESS_CLOSED_PARAM_TIER = "tier";
  static constexpr const char* BUSINESS_CLOSED_PARAM_PRICE = "price";
  static constexpr const char* BUSINESS_CLOSED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* BUSINESS_CLOSED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  // The shown event carries price and balance; the closed event below repeats just the two slot
  // keys. Neither has a session_number key.
  static constexpr const char* SLOTS_OFFER_SHOWN = "slots_offer_shown";
  static constexpr const char* SLOTS_OFFER_SHOWN_PARAM_CURRENT_SLOTS = "current_slots";
  static constexpr const char* SLOTS_OFFER_SHOWN_PARAM_FREE_SLOTS = "free_slots";
  static constexpr const char* SLOTS_OFFER_SHOWN_PARAM_PRICE = "price";
  static constexpr const char* SLOTS_OFFER_SHOWN_PARAM_BALANCE = "balance";

  static constexpr const char* SLOTS_OFFER_CLOSED = "slots_offer_closed";
  static constexpr const char* SLOTS_OFFER_CLOSED_PARAM_CURRENT_SLOTS = "current_slots";
  static constexpr const char* SLOTS_OFFER_CLOSED_PARAM_FREE_SLOTS = "free_slots";

  // A third key for this event, mergers_available, stands in the block at the end of the struct.
  static constexpr const char* MERGERS_SCREEN_OPENED = "mergers_screen_opened";
  static constexpr const char* MERGERS_SCREEN_OPENED_PARAM_BALANCE = "balance";
  static constexpr const char* MERGERS_SCREEN_OPENED_PARAM_BUSINESSES_COUNT = "businesses_count";

  // The event text starts with click, so a search for the slots_offer prefix does not find it.
  static constexpr const char* CLICK_BUY_MORE_SLOTS = "click_buy_more_slots";
  static constexpr const char* CLICK_BUY_MORE_SLOTS_PARAM_FREE_SLOTS = "free_slots";

  static constexpr const char* BUY_STOCK_MARKET_OPENED = "buy_stock_market_opened";
  static constexpr const char* BUY_STOCK_MARKET_OPENED_PARAM_BALANCE = "balance";
  static constexpr const char* BUY_STOCK_MARKET_OPENED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* BUY_STOCK_MARKET_OPENED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  // Both events take the same four keys: ticker, price, balance and can_afford. Since can_afford
  // goes with the click as well, a click without enough money can be told from one that could
  // succeed.
  static constexpr const char* BUY_STOCK_SELECTED = "buy_stock_selected";
  static constexpr const char* BUY_STOCK_BUY_CLICKED = "buy_stock_buy_clicked";
  static constexpr const char* BUY_STOCK_SELECTED_PARAM_TICKER = "ticker";
  static constexpr const char* BUY_STOCK_SELECTED_PARAM_PRICE = "price";
  static constexpr const char* BUY_STOCK_SELECTED_PARAM_BALANCE = "balance";
  static constexpr const char* BUY_STOCK_SELECTED_PARAM_CAN_AFFORD = "can_afford";
  static constexpr const char* BUY_STOCK_BUY_CLICKED_PARAM_TICKER = "ticker";
  static constexpr const char* BUY_STOCK_BUY_CLICKED_PARAM_PRICE = "price";
  static constexpr const char* BUY_STOCK_BUY_CLICKED_PARAM_BALANCE = "balance";
  static constexpr const char* BUY_STOCK_BUY_CLICKED_PARAM_CAN_AFFORD = "can_afford";

  static constexpr const char* BUY_STOCK_PURCHASED = "buy_stock_purchased";
  static constexpr const char* BUY_STOCK_PURCHASED_PARAM_TICKER = "ticker";
  static constexpr const char* BUY_STOCK_PURCHASED_PARAM_QUANTITY = "quantity";
  // The earlier stock events use price; the purchase uses price_per_share next to total_cost, so
  // the unit price and the sum stay apart in a report.
  static constexpr const char* BUY_STOCK_PURCHASED_PARAM_PRICE_PER_SHARE = "price_per_share";
  static constexpr const char* BUY_STOCK_PURCHASED_PARAM_TOTAL_COST = "total_cost";
  static constexpr const char* BUY_STOCK_PURCHASED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* BUY_STOCK_PURCHASED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  static constexpr const char* SELL_STOCK_MY_SHARES = "sell_stock_my_shares";
  static constexpr const char* SELL_STOCK_MY_SHARES_PARAM_BALANCE = "balance";
  static constexpr const char* SELL_STOCK_MY_SHARES_PARAM_PORTFOLIO_VALUE = "portfolio_value";

  // The value is stock_selected, without the sell_ prefix of its constant, while the buying event
  // is buy_stock_selected. Filters have to use the value, not the constant's name.
  static constexpr const char* SELL_STOCK_SELECTED = "stock_selected";
  static constexpr const char* SELL_STOCK_SELECTED_PARAM_TICKER = "ticker";

  static constexpr const char* SELL_STOCK_SOLD = "sell_stock_sold";
  static constexpr const char* SELL_STOCK_SOLD_PARAM_TICKER = "ticker";
  static constexpr const char* SELL_STOCK_SOLD_PARAM_QUANTITY = "quantity";
  // By name this is the holding before the sale, so it has to be taken before the sold quantity is
  // deducted. With 10 owned and 4 sold it is 10, not 6.
  static constexpr const char* SELL_STOCK_SOLD_PARAM_QUANTITY_OWNED_BEFORE = "quantity_owned_before";

  // This event and the next differ by more than the _BUY ending: the constant here starts with
  // SELL_STOCK, the next with STOCK. Of the two, only the next has quantity, total_cost and
  // session_number keys.
  static constexpr const char* SELL_STOCK_PURCHASED_FROM_MY_SHARES = "sell_stock_purchased_from_my_shares";
  static constexpr const char* SELL_STOCK_PURCHASED_FROM_MY_SHARES_PARAM_TICKER = "ticker";

  static constexpr const char* STOCK_PURCHASED_FROM_MY_SHARES_BUY = "stock_purchased_from_my_shares_buy";
  static constexpr const char* STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_TICKER = "ticker";
  static constexpr const char* STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_QUANTITY = "quantity";
  static constexpr const char* STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_TOTAL_COST = "total_cost";
  static constexpr const char* STOCK_PURCHASED_FROM_MY_SHARES_BUY_PARAM_SESSION_NUMBER = "session_number";

  // The crypto events use the key coin where the stock events use ticker. The common keys differ
  // too: the stock market opening has days_since_install and this one does not.
  static constexpr const char* CRYPTO_EXCHANGE_OPENED = "crypto_exchange_opened";
  static constexpr const char* CRYPTO_EXCHANGE_OPENED_PARAM_BALANCE = "balance";
  static constexpr const char* CRYPTO_EXCHANGE_OPENED_PARAM_SESSION_NUMBER = "session_number";

  // Five events are listed first and their keys after, in the same order. Each takes the single
  // key coin, without the price, balance and can_afford keys of the stock selection and buy click.
  static constexpr const char* CRYPTO_COIN_SELECTED = "crypto_coin_selected";
  static constexpr const char* CRYPTO_BUY_CLICKED = "crypto_buy_clicked";
  static constexpr const char* CRYPTO_SELECTION_FOR_SALE = "crypto_selection_for_sale";
  // crypto_sell and crypto_sold below are different events one letter apart. This one has the coin
  // key only; crypto_sold adds quantity, quantity_owned_before and session_number.
  static constexpr const char* CRYPTO_SELL = "crypto_sell";
  static constexpr const char* ADD_PURCHASED_FROM_MY_COINS = "add_purchased_from_my_coins";
  static constexpr const char* CRYPTO_COIN_SELECTED_PARAM_COIN = "coin";
  static constexpr const char* CRYPTO_BUY_CLICKED_PARAM_COIN = "coin";
  static constexpr const char* CRYPTO_SELECTION_FOR_SALE_PARAM_COIN = "coin";
  static constexpr const char* CRYPTO_SELL_PARAM_COIN = "coin";
  static constexpr const char* ADD_PURCHASED_FROM_MY_COINS_PARAM_COIN = "coin";

  static constexpr const char* CRYPTO_PURCHASED = "crypto_purchased";
  static constexpr const char* CRYPTO_PURCHASED_PARAM_COIN = "coin";
  static constexpr const char* CRYPTO_PURCHASED_PARAM_QUANTITY = "quantity";
  static constexpr const char* CRYPTO_PURCHASED_PARAM_PRICE_PER_COIN = "price_per_coin";
  static constexpr const char* CRYPTO_PURCHASED_PARAM_TOTAL_COST = "total_cost";
  static constexpr const char* CRYPTO_PURCHASED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* CRYPTO_PURCHASED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  // Unlike sell_stock_sold, this event has a session_number key. Neither of the two has a key for
  // the price or the proceeds.
  static constexpr const char* CRYPTO_SOLD = "crypto_sold";
  static constexpr const char* CRYPTO_SOLD_PARAM_COIN = "coin";
  static constexpr const char* CRYPTO_SOLD_PARAM_QUANTITY = "quantity";
  static constexpr const char* CRYPTO_SOLD_PARAM_QUANTITY_OWNED_BEFORE = "quantity_owned_before";
  static constexpr const char* CRYPTO_SOLD_PARAM_SESSION_NUMBER = "session_number";

  // The _BUY ending separates this from ADD_PURCHASED_FROM_MY_COINS above. Leaving it out still
  // compiles for the coin key, which has the same text, but not for quantity or total_cost, which
  // the shorter prefix lacks.
  static constexpr const char* ADD_PURCHASED_FROM_MY_COINS_BUY = "add_purchased_from_my_coins_buy";
  static constexpr const char* ADD_PURCHASED_FROM_MY_COINS_BUY_PARAM_COIN = "coin";
  static constexpr const char* ADD_PURCHASED_FROM_MY_COINS_BUY_PARAM_QUANTITY = "quantity";
  static constexpr const char* ADD_PURCHASED_FROM_MY_COINS_BUY_PARAM_TOTAL_COST = "total_cost";

  // No keys follow here. Its balance and session_number keys are in the end block and lack the
  // _PARAM_ part.
  static constexpr const char* REAL_ESTATE_OFFERS_OPENED = "real_estate_offers_opened";

  static constexpr const char* REAL_ESTATE_PURCHASED = "real_estate_purchased";
  // Purchase, sell click and sale share the text property_id, so a property can be followed across
  // the three events.
  static constexpr const char* REAL_ESTATE_PURCHASED_PARAM_PROPERTY_ID = "property_id";
  static constexpr const char* REAL_ESTATE_PURCHASED_PARAM_PRICE = "price";
  static constexpr const char* REAL_ESTATE_PURCHASED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* REAL_ESTATE_PURCHASED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  static constexpr const char* MY_PROPERTY_OPENED = "my_property_opened";
  static constexpr const char* MY_PROPERTY_OPENED_PARAM_PROPERTY_COUNT = "property_count";
  static constexpr const char* MY_PROPERTY_OPENED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* REAL_ESTATE_SELL_CLICKED = "real_estate_sell_clicked";
  static constexpr const char* REAL_ESTATE_SELL_CLICKED_PARAM_PROPERTY_ID = "property_id";

  // The constant says SELL_SOLD but the value is real_estate_sold, so searching reports for
  // real_estate_sell finds the click and not the sale.
  static constexpr const char* REAL_ESTATE_SELL_SOLD = "real_estate_sold";
  static constexpr const char* REAL_ESTATE_SELL_SOLD_PARAM_PROPERTY_ID = "property_id";
  static constexpr const char* REAL_ESTATE_SELL_SOLD_PARAM_PRICE = "price";
  static constexpr const char* REAL_ESTATE_SELL_SOLD_PARAM_TIME_OWNED_DAYS = "time_owned_days";

  static constexpr const char* TAP_SESSION_SUMMARY = "tap_session_summary";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_TAPS_COUNT = "taps_count";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_TOTAL_EARNED = "total_earned";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_DURATION_SEC = "duration_sec";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_TAP_LEVEL = "tap_level";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_BOOST_USED = "boost_used";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* TAP_SESSION_SUMMARY_PARAM_BALANCE = "balance";

  static constexpr const char* TAP_BOOST_AD_CLICKED = "tap_boost_ad_clicked";
  static constexpr const char* TAP_BOOST_AD_CLICKED_PARAM_CURRENT_INCOME_PER_TAP = "current_income_per_tap";
  static constexpr const char* TAP_BOOST_AD_CLICKED_PARAM_BOOST_INCOME_PER_TAP = "boost_income_per_tap";
  static constexpr const char* TAP_BOOST_AD_CLICKED_PARAM_BALANCE = "balance";
  static constexpr const char* TAP_BOOST_AD_CLICKED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* GIFTS_OPENED = "gifts_opened";
  static constexpr const char* GIFTS_OPENED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* GIFTS_OPENED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  static constexpr const char* SHOP_OPENED = "shop_opened";
  static constexpr const char* SHOP_OPENED_PARAM_BALANCE = "balance";
  static constexpr const char* SHOP_OPENED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";
  static constexpr const char* SHOP_OPENED_PARAM_SESSION_NUMBER = "session_number";

  // Items are keyed by item_type and item_id here, while the luxe and transport events use
  // item_name. Joining them needs a mapping from id to name.
  static constexpr const char* SHOP_ITEM_VIEWED = "shop_item_viewed";
  static constexpr const char* SHOP_ITEM_VIEWED_PARAM_ITEM_TYPE = "item_type";
  static constexpr const char* SHOP_ITEM_VIEWED_PARAM_ITEM_ID = "item_id";
  static constexpr const char* SHOP_ITEM_VIEWED_PARAM_PRICE = "price";
  static constexpr const char* SHOP_ITEM_VIEWED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";
  static constexpr const char* SHOP_ITEM_VIEWED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* SHOWROOM_OPENED = "showroom_opened";
  static constexpr const char* SHOWROOM_OPENED_PARAM_SHOWROOM_TYPE = "showroom_type";
  static constexpr const char* SHOWROOM_OPENED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* SHOWROOM_OPENED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  static constexpr const char* LUXE_ITEM_VIEWED = "luxe_item_viewed";
  static constexpr const char* LUXE_ITEM_VIEWED_PARAM_ITEM_NAME = "item_name";
  // The viewing key is price_from and the purchase key is price. Config and engine keys exist only
  // for the purchase, so the two amounts should not be assumed equal.
  static constexpr const char* LUXE_ITEM_VIEWED_PARAM_PRICE_FROM = "price_from";

  static constexpr const char* LUXE_ITEM_PURCHASED = "luxe_item_purchased";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_ITEM_TYPE = "item_type";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_ITEM_NAME = "item_name";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_CONFIG = "config";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_ENGINE = "engine";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_PRICE = "price";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* LUXE_ITEM_PURCHASED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  static constexpr const char* MY_TRANSPORT_OPENED = "my_transport_opened";
  static constexpr const char* MY_TRANSPORT_OPENED_PARAM_TRANSPORT_TYPE = "transport_type";
  static constexpr const char* MY_TRANSPORT_OPENED_PARAM_ITEMS_COUNT = "items_count";
  static constexpr const char* MY_TRANSPORT_OPENED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* TRANSPORT_ITEM_VIEWED = "transport_item_viewed";
  static constexpr const char* TRANSPORT_ITEM_VIEWED_PARAM_ITEM_NAME = "item_name";
  static constexpr const char* TRANSPORT_ITEM_VIEWED_PARAM_ITEM_TYPE = "item_type";

  // The sale has time_owned_days but no price key, unlike real_estate_sold, which has both.
  static constexpr const char* TRANSPORT_SOLD = "transport_sold";
  static constexpr const char* TRANSPORT_SOLD_PARAM_ITEM_TYPE = "item_type";
  static constexpr const char* TRANSPORT_SOLD_PARAM_ITEM_NAME = "item_name";
  static constexpr const char* TRANSPORT_SOLD_PARAM_TIME_OWNED_DAYS = "time_owned_days";
  static constexpr const char* TRANSPORT_SOLD_PARAM_SESSION_NUMBER = "session_number";

  // Further collection events, for viewing, selling and completing, come after the island events
  // below, so a change to the collection keys has to cover both groups.
  static constexpr const char* COLLECTION_OPENED = "collection_opened";
  static constexpr const char* COLLECTION_OPENED_PARAM_COLLECTION_NAME = "collection_name";
  static constexpr const char* COLLECTION_OPENED_PARAM_ITEMS_COLLECTED = "items_collected";
  static constexpr const char* COLLECTION_OPENED_PARAM_ITEMS_TOTAL = "items_total";
  static constexpr const char* COLLECTION_OPENED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* COLLECTION_ITEM_PURCHASED = "collection_item_purchased";
  static constexpr const char* COLLECTION_ITEM_PURCHASED_PARAM_COLLECTION_NAME = "collection_name";
  static constexpr const char* COLLECTION_ITEM_PURCHASED_PARAM_PRICE = "price";
  static constexpr const char* COLLECTION_ITEM_PURCHASED_PARAM_ITEM_NAME = "item_name";
  // The ending says the count includes the item just bought: with 3 of 10 collected before, it is
  // 4. collection_opened uses items_collected for the plain count.
  static constexpr const char* COLLECTION_ITEM_PURCHASED_PARAM_ITEMS_COLLECTED_AFTER = "items_collected_after";
  static constexpr const char* COLLECTION_ITEM_PURCHASED_PARAM_ITEMS_TOTAL = "items_total";
  static constexpr const char* COLLECTION_ITEM_PURCHASED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* ISLANDS_OPENED = "islands_opened";
  static constexpr const char* ISLANDS_OPENED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* ISLANDS_VIEW = "islands_view";
  static constexpr const char* ISLANDS_VIEW_PARAM_ISLANDS_NAME = "islands_name";

  static constexpr const char* ISLANDS_PURCHASED = "islands_purchased";
  static constexpr const char* ISLANDS_PURCHASED_PARAM_ISLANDS_NAME = "islands_name";
  static constexpr const char* ISLANDS_PURCHASED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* ISLANDS_PURCHASED_PARAM_PRICE = "price";

  // The value starts with my_, unlike the other island events, so a filter on names that begin
  // with islands_ does not catch the sale.
  static constexpr const char* MY_ISLANDS_SOLD = "my_islands_sold";
  static constexpr const char* MY_ISLANDS_SOLD_PARAM_ISLANDS_NAME = "islands_name";
  static constexpr const char* MY_ISLANDS_SOLD_PARAM_TIME_OWNED_DAYS = "time_owned_days";
  static constexpr const char* MY_ISLANDS_SOLD_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* COLLECTION_ITEM_VIEWED = "collection_item_viewed";
  static constexpr const char* COLLECTION_ITEM_VIEWED_PARAM_COLLECTION_NAME = "collection_name";
  static constexpr const char* COLLECTION_ITEM_VIEWED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* COLLECTION_ITEM_SELL = "collection_item_sell";
  static constexpr const char* COLLECTION_ITEM_SELL_PARAM_COLLECTION_NAME = "collection_name";
  static constexpr const char* COLLECTION_ITEM_SELL_PARAM_ITEM_NAME = "item_name";
  static constexpr const char* COLLECTION_ITEM_SELL_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* COLLECTION_COMPLETED = "collection_completed";
  static constexpr const char* COLLECTION_COMPLETED_PARAM_COLLECTION_NAME = "collection_name";
  static constexpr const char* COLLECTION_COMPLETED_PARAM_ITEMS_TOTAL = "items_total";
  // Counted in days, like time_owned_days, but under its own text. items_total stands without
  // items_collected, as the two are equal for a completed collection.
  static constexpr const char* COLLECTION_COMPLETED_PARAM_TIME_TO_COMPLETE_DAYS = "time_to_complete_days";
  static constexpr const char* COLLECTION_COMPLETED_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* COLLECTION_COMPLETED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  // By their names, achievement_name and achievement_number identify the one unlocked, while
  // total_unlocked counts them all, so the number must not be used as the count.
  static constexpr const char* ACHIEVEMENT_UNLOCKED = "achievement_unlocked";
  static constexpr const char* ACHIEVEMENT_UNLOCKED_PARAM_ACHIEVEMENT_NAME = "achievement_name";
  static constexpr const char* ACHIEVEMENT_UNLOCKED_PARAM_ACHIEVEMENT_NUMBER = "achievement_number";
  static constexpr const char* ACHIEVEMENT_UNLOCKED_PARAM_TOTAL_UNLOCKED = "total_unlocked";
  static constexpr const char* ACHIEVEMENT_UNLOCKED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";
  static constexpr const char* ACHIEVEMENT_UNLOCKED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* WEALTH_LEAGUE_UNLOCKED = "wealth_league_unlocked";
  static constexpr const char* WEALTH_LEAGUE_UNLOCKED_PARAM_LEAGUE_NAME = "league_name";
  static constexpr const char* WEALTH_LEAGUE_UNLOCKED_PARAM_BALANCE = "balance";
  static constexpr const char* WEALTH_LEAGUE_UNLOCKED_PARAM_DAYS_SINCE_INSTALL = "days_since_install";
  static constexpr const char* WEALTH_LEAGUE_UNLOCKED_PARAM_SESSION_NUMBER = "session_number";

  // Start and complete both have a stage key, which pairs them. The time key of the completion is
  // in the end block, since its constant ends in _SEC and its value does not.
  static constexpr const char* TUTORIAL_STAGE_START = "tutorial_stage_start";
  static constexpr const char* TUTORIAL_STAGE_START_PARAM_STAGE = "stage";
  static constexpr const char* TUTORIAL_STAGE_START_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* TUTORIAL_STAGE_COMPLETE = "tutorial_stage_complete";
  static constexpr const char* TUTORIAL_STAGE_COMPLETE_PARAM_STAGE = "stage";
  static constexpr const char* TUTORIAL_STAGE_COMPLETE_PARAM_SESSION_NUMBER = "session_number";

  // The time key of this event is in the end block too and has the same text, time_spent, as the
  // one for stage completion.
  static constexpr const char* TUTORIAL_UPGRADE_TAPPED = "tutorial_upgrade_tapped";
  static constexpr const char* TUTORIAL_UPGRADE_TAPPED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* TUTORIAL_BONUS_GRANTED = "tutorial_bonus_granted";
  static constexpr const char* TUTORIAL_BONUS_GRANTED_PARAM_BONUS_AMOUNT = "bonus_amount";
  static constexpr const char* TUTORIAL_BONUS_GRANTED_PARAM_SESSION_NUMBER = "session_number";

  // No key is declared for this event, not even session_number as in the other tutorial events.
  static constexpr const char* TUTORIAL_TAB_BUSINESS_OPENED = "tutorial_tab_business_opened";

  static constexpr const char* TUTORIAL_BUSINESS_PURCHASED = "tutorial_business_purchased";
  static constexpr const char* TUTORIAL_BUSINESS_PURCHASED_PARAM_SESSION_NUMBER = "session_number";

  static constexpr const char* TUTORIAL_COMPLETED = "tutorial_completed";
  static constexpr const char* TUTORIAL_COMPLETED_PARAM_SESSION_NUMBER = "session_number";

  // The constant is APP_STARTING but the value is app_loading. The three APP_STARTING_ texts in
  // the end block read as values for step, not as further events.
  static constexpr const char* APP_STARTING = "app_loading";
  static constexpr const char* APP_STARTING_PARAM_STEP = "step";

  // The key ad_type exists twice, as AD_SHOWN_PARAM_AD_TYPE and as AD_SHOWN_PARAM_TYPE at the end.
  // Both have to keep the same text, or callers of one would report under another key.
  static constexpr const char* AD_SHOWN = "ad_shown";
  static constexpr const char* AD_SHOWN_PARAM_AD_TYPE = "ad_type";
  static constexpr const char* AD_SHOWN_PARAM_PLACEMENT = "placement";

  static constexpr const char* LEVEL_CLICK_UP = "level_click_up";
  static constexpr const char* LEVEL_CLICK_UP_PARAM_TAP_LEVEL = "tap_level";
  static constexpr const char* LEVEL_CLICK_UP_PARAM_SESSION_NUMBER = "session_number";
  static constexpr const char* LEVEL_CLICK_UP_PARAM_DAYS_SINCE_INSTALL = "days_since_install";

  // Attempt, failed and sent share the one ATTRIBUTION_IAP_PARAM_ prefix, so the constants do not
  // show which key belongs to which event.
  static constexpr const char* ATTRIBUTION_IAP_ATTEMPT = "attribution_iap_attempt";
  static constexpr const char* ATTRIBUTION_IAP_FAILED = "attribution_iap_failed";
  static constexpr const char* ATTRIBUTION_IAP_SENT = "attribution_iap_sent";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_PRODUCT_ID = "product_id";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_STORE_PRODUCT_ID = "store_product_id";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_PLATFORM = "platform";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_CURRENCY = "currency";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_PRICE = "price";
  // The transaction and the receipt are described by empty flags, a tail, a source and a length.
  // No constant names the complete transaction id or receipt, so a caller has to reduce them
  // before reporting.
  static constexpr const char* ATTRIBUTION_IAP_PARAM_TRANSACTION_ID_EMPTY = "transaction_id_empty";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_TRANSACTION_ID_TAIL = "transaction_id_tail";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_RECEIPT_SOURCE = "receipt_source";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_RECEIPT_EMPTY = "receipt_empty";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_RECEIPT_LENGTH = "receipt_length";
  static constexpr const char* ATTRIBUTION_IAP_PARAM_ERROR_REASON = "error_reason";

  // Trigger and shown are separate events, so a trigger that led to no popup can be counted. The
  // keys below carry the common SPECIALIST_POPUP prefix rather than one event's name.
  static constexpr const char* SPECIALIST_POPUP_TRIGGER = "specialist_popup_trigger";
  static constexpr const char* SPECIALIST_POPUP_SHOWN = "specialist_popup_shown";
  static constexpr const char* SPECIALIST_POPUP_CLOSED = "specialist_popup_closed";
  static constexpr const char* SPECIALIST_POPUP_BUY_CLICKED = "specialist_popup_buy_clicked";
  static constexpr const char* SPECIALIST_POPUP_PARAM_SPECIALIST_ID = "specialist_id";
  static constexpr const char* SPECIALIST_POPUP_PARAM_BUSINESS_ID = "business_id";
  static constexpr const char* SPECIALIST_POPUP_PARAM_TRIGGER_ID = "trigger_id";
  static constexpr const char* SPECIALIST_POPUP_PARAM_RESULT = "result";
  static constexpr const char* SPECIALIST_POPUP_PARAM_SHOW_NUMBER = "show_number";

  static constexpr const char* OFFLINE_INCOME_PROCESSED = "offline_income_processed";
  static constexpr const char* OFFLINE_INCOME_POPUP_SHOWN = "offline_income_popup_shown";
  static constexpr const char* OFFLINE_INCOME_POPUP_ACTION = "offline_income_popup_action";
  // Absence and limit are in minutes, while money_movement has offline_seconds and
  // offline_limit_hours. A limit of 2 hours is 120 here and 2 there.
  static constexpr const char* OFFLINE_INCOME_PARAM_ABSENCE_MINUTES = "absence_minutes";
  static constexpr const char* OFFLINE_INCOME_PARAM_LIMIT_MINUTES = "limit_minutes";
  static constexpr const char* OFFLINE_INCOME_PARAM_WAS_LIMITED = "was_limited";
  static constexpr const char* OFFLINE_INCOME_PARAM_PAYOUT_MODE = "payout_mode";
  static constexpr const char* OFFLINE_INCOME_PARAM_ACTION = "action";
  static constexpr const char* OFFLINE_INCOME_PARAM_BONUS_PERCENT = "bonus_percent";

  static constexpr const char* NO_INTERNET_POPUP_SHOWN = "no_internet_popup_shown";
  static constexpr const char* NO_INTERNET_RETRY_CLICKED = "no_internet_retry_clicked";

  // Names that do not follow the rule above.
  static constexpr const char* PURCHASE_CONTEXT_FIRST_PURCHASE = "first_purchase";
  // The value is mergers_available, which the constant spells differently, so the key cannot be
  // derived from the constant's ending.
  static constexpr const char* MERGERS_SCREEN_OPENED_PARAM_MERGERS_AVAIBLE = "mergers_available";
  // This constant and the next lack _PARAM_, so at a call site they look like events. They are
  // keys for REAL_ESTATE_OFFERS_OPENED.
  static constexpr const char* REAL_ESTATE_OFFERS_OPENED_BALANCE = "balance";
  static constexpr const char* REAL_ESTATE_OFFERS_OPENED_SESSION_NUMBER = "session_number";
  // The unit stands only in the constant: _SEC says seconds, the text time_spent does not. Whoever
  // fills it has to convert from other units first.
  static constexpr const char* TUTORIAL_STAGE_COMPLETE_PARAM_TIME_SPENT_SEC = "time_spent";
  static constexpr const char* TUTORIAL_UPGRADE_TAPPED_PARAM_TIME_FROM_STAGE_START_SEC = "time_spent";
  static constexpr const char* TUTORIAL_COMPLETED_PARAM_TOTAL_TIME_SEC = "total_time";
  static constexpr const char* APP_STARTING_LOADSCREEN_SHOWN = "start_loadscreen";
  static constexpr const char* APP_STARTING_LOADSCREEN_HIDDEN = "finish_loadscreen";
  static constexpr const char* APP_STARTING_GAMEFIELD_SHOWN = "show_gamefield";
  static constexpr const char* AD_SHOWN_PARAM_TYPE = "ad_type";
  // These four read as values for the ad_type key, not as keys. app_open and app_return are kept
  // apart from interstitial, so a count of interstitials by this text leaves them out.
  static constexpr const char* AD_SHOWN_TYPE_INTERSTITIAL = "interstitial";
  static constexpr const char* AD_SHOWN_TYPE_REWARDED = "rewarded";
  static constexpr const char* AD_SHOWN_TYPE_APP_OPEN = "app_open";
  static constexpr const char* AD_SHOWN_TYPE_APP_RETURN = "app_return";
  // No event name precedes PARAM_ here, so these three constants do not tie their keys to one
  // event. By their text the amounts are per hour: 10 earned in half an hour is reported as 20.
  static constexpr const char* PARAM_REAL_ESTATE_PASSIVE_INCOME_PER_HOUR = "real_estate_passive_income_per_hour";
  static constexpr const char* PARAM_STOKS_PASSIVE_INCOME_PER_HOUR = "stocks_passive_income_per_hour";
  static constexpr const char* PARAM_BUSINESS_PASSIVE_INCOME_PER_HOUR = "bussiness_passive_income_per_hour";
};

}  // namespace AnalyticEvents
