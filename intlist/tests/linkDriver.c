/* Nothing of its own: main comes from the use-intlist-driver library. */
typedef int use_intlist_driver_supplies_main;
