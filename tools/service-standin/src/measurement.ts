// What the stand-in takes from the interface's own source: the receipt a
// region attestation answers starts as the interface expects it, so the two
// cannot drift apart.
import { NAMED_RECEIPT_PREFIX } from '../../../web/src/app/measurement/receipt-prefix.ts';

export { NAMED_RECEIPT_PREFIX };
