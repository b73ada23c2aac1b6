// The page Google's sign-in comes back to, read from its address.
import { supportCodeOf } from '../slack/result.ts';
import { GOOGLE_PRODUCTS, PRODUCT_LABELS, type GoogleProduct } from './initiate.ts';

export interface GoogleResultView {
  tone: 'success' | 'neutral' | 'error';
  title: string;
  message: string | null;
  supportCode: string | null;
  retry: boolean;
}

const DRIVE_PERSONAL = 'Drive is connected personally to this Tarvel. Continue to choose individual files with Google Picker.';
const DRIVE_IDENTITY = 'Your Google identity is connected. You can now choose individual Drive files with Google Picker for each Tarvel.';

export function googleProductOf(value: string | null): GoogleProduct | null {
  return GOOGLE_PRODUCTS.find((p) => p === value) ?? null;
}

export function googleResultView(params: URLSearchParams): GoogleResultView {
  const product = googleProductOf(params.get('product'));
  const name = product ? PRODUCT_LABELS[product] : 'Google';
  const success = (title: string): GoogleResultView => {
    // Drive says where the files are chosen next: in this tarvel, or in any.
    const message = product === 'drive' ? (params.get('tarvelId') ? DRIVE_PERSONAL : DRIVE_IDENTITY) : null;
    return { tone: 'success', title, message, supportCode: null, retry: false };
  };
  switch (params.get('result')) {
    case 'connected':
      return success(`${name} connected`);
    case 'reconnected':
      return success(`${name} reconnected`);
    case 'permissions_updated':
      return success(`${name} permissions updated`);
    case 'cancelled':
      return {
        tone: 'neutral',
        title: `${name} integration setup cancelled`,
        message: 'Nothing changed. You can restart this Google integration setup whenever you’re ready.',
        supportCode: null,
        retry: false,
      };
    default:
      return { tone: 'error', title: 'Integration failed', message: null, supportCode: supportCodeOf(params.get('supportCode')), retry: true };
  }
}
