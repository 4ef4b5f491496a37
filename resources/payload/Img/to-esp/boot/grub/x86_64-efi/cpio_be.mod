Keelview sample payload: placeholder boot loader module "cpio_be.mod".
