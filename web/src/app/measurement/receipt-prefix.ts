// The form of a named basic receipt, as the service issues it. The stand-in
// issues the receipts of its region attestation from this same constant, so
// the two cannot drift apart.
export const NAMED_RECEIPT_PREFIX = 'cmr2.';
