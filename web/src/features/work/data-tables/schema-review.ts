// A schema change goes to the service for review first; a BREAKING one
// goes ahead only when the person confirms it.
export interface SchemaChange {
  kind: 'UPDATE_FIELD' | 'DELETE_FIELD';
  columnId: string;
  update?: Record<string, unknown>;
}

export interface SchemaReview {
  receiptId: string;
  classification: string;
  affectedApps: readonly { appTitle: string | null }[];
}

export function breakingQuestion(affectedApps: readonly { appTitle: string | null }[]): string {
  const where = affectedApps.length === 1 && affectedApps[0]!.appTitle ? affectedApps[0]!.appTitle : `${affectedApps.length} published Apps`;
  return `This schema change will require repair in ${where}. Apply it anyway?`;
}

export interface ReviewedChangeSteps {
  review(change: SchemaChange): Promise<SchemaReview>;
  confirm(question: string): Promise<boolean>;
  apply(receiptId: string | null): Promise<void>;
}

// Runs one reviewed change; answers whether it was sent. Without a schema
// revision there is nothing to review against, and the change goes alone.
export async function runReviewedChange(change: SchemaChange, schemaRevision: number | null, steps: ReviewedChangeSteps): Promise<boolean> {
  if (schemaRevision === null) {
    await steps.apply(null);
    return true;
  }
  const review = await steps.review(change);
  if (review.classification === 'BREAKING' && !(await steps.confirm(breakingQuestion(review.affectedApps)))) return false;
  await steps.apply(review.receiptId);
  return true;
}
