Keelview sample payload: placeholder boot loader module "efi_gop.mod".
