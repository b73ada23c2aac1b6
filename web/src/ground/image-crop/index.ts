// Cropping an image to a preset's shape and exporting it small enough to
// upload: the profile photo, the workspace logo and reaction images. The
// dialog and its cropping library load when first opened.
import { lazy } from 'react';

export {
  CROP_PRESETS,
  CROP_TYPES,
  CROP_TYPE_LABEL,
  CropExportError,
  QUALITIES,
  clampCrop,
  croppedName,
  exportCrop,
  exportSizes,
  type CropArea,
  type CropPreset,
  type CropPresetId,
  type ExportDeps,
  type OutputType,
} from './export.ts';
export type { CropDialogProps } from './CropDialog.tsx';

export const CropDialog = lazy(() => import('./CropDialog.tsx'));
