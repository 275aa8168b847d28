// Herb-effect bits: bit i of every herb mask is row i of the herb-effect table.
#pragma once

enum HerbEffectBit : int {
  herb_bit_psychoactive = 0,
  herb_bit_nausea = 1,
  herb_bit_stimulant = 2,
  herb_bit_appetizing = 3,
  herb_bit_deadly_poisonous = 4,
  herb_bit_poisonous = 5,
  herb_bit_gut_irritating = 6,
  herb_bit_antiemetic = 7,
  herb_bit_analgesic = 8,
  herb_bit_refrigerant = 9,
  herb_bit_diaphoretic = 10,
  herb_bit_astringent = 11,
  herb_bit_anti_inflammatory = 12,
  herb_bit_vulnerary = 13,
  herb_bit_tonic = 14,
  herb_bit_alterative = 15,
  herb_bit_pectoral = 16,
  herb_bit_anti_catarrhal = 17,
  herb_bit_sedative = 18,
  herb_bit_depurative = 19,
  herb_bit_anti_microbial = 20,
  herb_bit_antiseptic = 21,
};
