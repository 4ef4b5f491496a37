Keelview sample payload: placeholder boot loader module "efi_uga.mod".
