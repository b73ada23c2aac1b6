// The colours a document offers for text and for highlighting.
export interface Swatch {
  name: string;
  hex: string;
}

export const TEXT_COLOURS: readonly Swatch[] = [
  { name: 'Black', hex: '#000000' },
  { name: 'Red', hex: '#dc2626' },
  { name: 'Orange', hex: '#ea580c' },
  { name: 'Yellow', hex: '#ca8a04' },
  { name: 'Green', hex: '#16a34a' },
  { name: 'Blue', hex: '#2563eb' },
  { name: 'Purple', hex: '#7c3aed' },
  { name: 'Pink', hex: '#db2777' },
  { name: 'Slate', hex: '#64748b' },
  { name: 'White', hex: '#ffffff' },
];

export const HIGHLIGHTS: readonly Swatch[] = [
  { name: 'Yellow', hex: '#fef08a' },
  { name: 'Green', hex: '#bbf7d0' },
  { name: 'Blue', hex: '#bfdbfe' },
  { name: 'Purple', hex: '#e9d5ff' },
  { name: 'Pink', hex: '#fecdd3' },
  { name: 'Orange', hex: '#fed7aa' },
  { name: 'Grey', hex: '#e2e8f0' },
];
